/*
 * Gives plain boxes and colours to map parts that have no renderer, and adds one light. After each
 * frame's updates it looks for maps not seen before and walks their children once, so a part added
 * to a map later stays undressed. The mesh and materials are made once and shared by all the
 * boxes.
 */
#include "app/StandInLook.h"

#include <algorithm>

#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::App {

using namespace Platform;

void StandInLook::AddTo(Scene& scene) {
    // Create takes no scene, so the target is made active first for the new objects to land in.
    scene.MakeActive();
    GameObject::Create("StandInLook")->AddComponent<StandInLook>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>()->intensity = 0.9f;
}

void StandInLook::Awake() {
    _box = MeshBuilder::Box();
    _floor = std::make_shared<Material>("Floor", Color{0.56f, 0.72f, 0.45f, 1});
    _obstacle = std::make_shared<Material>("Rock", Color{0.58f, 0.52f, 0.5f, 1});
}

void StandInLook::LateUpdate() {
    std::erase_if(_dressed, [](const Ref<Map>& map) { return !map.IsLive(); });
    for (Map* map : gameObject()->scene()->FindObjectsOfType<Map>()) {
        if (std::find(_dressed.begin(), _dressed.end(), map) != _dressed.end()) continue;
        Dress(*map);
        _dressed.emplace_back(map);
    }
}

void StandInLook::Dress(Map& map) {
    for (Transform* child : map.gameObject()->GetComponentsInChildren<Transform>()) {
        GameObject& object = *child->gameObject();
        const bool floor = object.name() == "Floor", obstacle = object.CompareTag("Obstacle");
        // A part that already has a renderer keeps its own look.
        if ((!floor && !obstacle) || object.GetComponent<MeshRenderer>() != nullptr) continue;
        auto* renderer = object.AddComponent<MeshRenderer>();
        renderer->mesh = _box;
        renderer->SetSharedMaterial(floor ? _floor : _obstacle);
    }
}

}  // namespace Orvane::App
