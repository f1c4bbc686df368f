#pragma once

#include <cstdint>

namespace Orvane::Platform {

class GameObject;
class Scene;

// Numbers the objects of a scene so that their numbers (GameObject::sceneOrder) compare as the objects stand in scene
// order, roots in order and each depth-first. Placing an object numbers only its own hierarchy, inside the gap its
// neighbours in scene order leave; when that gap is too narrow the whole scene is numbered again with wide gaps,
// which happens once in tens of thousands of placements.
class SceneOrder {
public:
    // `object` (with everything under it) has just been put where it now stands in its scene.
    static void Placed(GameObject& object);
    static void Renumber(Scene& scene);

private:
    static uint64_t Before(const GameObject& object);
    static uint64_t After(const GameObject& object);
};

}  // namespace Orvane::Platform
