#pragma once

#include <memory>

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Material;
class Transform;
}  // namespace Platform

// The evolved look of a die: every active renderer under the meshes parent takes the evolved material.
class EvolveDice : public NQBehaviour {
public:
    bool IsEvolved = false;

    void Evolve();

    void SetMeshesParent(Platform::Transform* parent);
    void SetEvolvedMat(std::shared_ptr<Platform::Material> material) { _evolvedMat = std::move(material); }

private:
    Platform::Ref<Platform::Transform> _meshesParent;
    std::shared_ptr<Platform::Material> _evolvedMat;
};

}  // namespace Orvane
