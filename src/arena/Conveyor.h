#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Material;
class MeshRenderer;
}  // namespace Platform

// A belt: every body lying on it is pushed along its forward axis, step after step, and its texture scrolls.
class Conveyor : public NQBehaviour {
public:
    // Velocity change per physics step of a body on the belt, and the texture's scroll per second.
    float _scrollSpeed = 0.5f;

    void OnCollisionStay(const Platform::Collision& collision) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Ref<Platform::MeshRenderer> _meshRenderer;
    Platform::Material* _material = nullptr;
};

}  // namespace Orvane
