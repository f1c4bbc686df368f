/*
 * Puts a copy of an effect into the scene through that scene's InstancePool, falling back to a
 * plain Instantiate when there is no scene to ask for a pool.
 */
#include "combat/SpawnEffect.h"

#include "core/Game.h"
#include "core/Map.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstancePool.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

Platform::GameObject* SpawnEffect(const Platform::GameObject* effect, const Platform::Vector3& position) {
    if (effect == nullptr) return nullptr;
    Game* game = NQBehaviour::GAME.Get();
    Map* map = game != nullptr ? game->map() : nullptr;
    Platform::Transform* parent = map != nullptr ? map->transform() : nullptr;
    const Platform::Quaternion rotation = effect->transform()->rotation();
    // The pool must belong to the scene that holds the map, since the copy is parented there; the
    // active scene serves when there is no map.
    Platform::Scene* scene = parent != nullptr ? parent->gameObject()->scene() : Platform::Scene::Active();
    // Without a scene Instantiate says what is wrong.
    if (scene == nullptr) return Platform::Instantiate(*effect, position, rotation, parent);
    return scene->System<Platform::InstancePool>().Take(*effect, position, rotation, parent);
}

}  // namespace Orvane
