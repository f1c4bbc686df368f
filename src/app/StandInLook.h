#pragma once

#include <memory>
#include <vector>

#include "core/Map.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::App {

// Until the level builder gives the arena renderers of its own, this dresses every loaded map: boxes for the floor
// and the obstacles, and a sun. It lives on its own root object in the main scene.
class StandInLook : public Platform::Component {
public:
    static void AddTo(Platform::Scene& scene);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Dress(Map& map);

    std::shared_ptr<Platform::Mesh> _box;
    std::shared_ptr<Platform::Material> _floor;
    std::shared_ptr<Platform::Material> _obstacle;
    std::vector<Platform::Ref<Map>> _dressed;
};

}  // namespace Orvane::App
