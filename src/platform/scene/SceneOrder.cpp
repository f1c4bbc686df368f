#include "platform/scene/SceneOrder.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// Between neighbours after a renumbering, and at most between the objects of one placement: a spot where objects are
// placed again and again (the end of a level's children) takes about 2^32 / 2^16 of them before it runs out.
constexpr uint64_t RENUMBER_GAP = uint64_t{1} << 32;
constexpr uint64_t PLACEMENT_GAP = uint64_t{1} << 16;

using Siblings = std::vector<std::unique_ptr<GameObject>>;

const Siblings& SiblingsOf(const GameObject& object) {
    return object.parent() != nullptr ? object.parent()->children() : object.scene()->roots();
}

// Searched from the back: objects are mostly placed last among their siblings.
size_t IndexAmong(const Siblings& siblings, const GameObject& object) {
    for (size_t i = siblings.size(); i-- > 0;)
        if (siblings[i].get() == &object) return i;
    return siblings.size();
}

size_t CountHierarchy(const GameObject& object) {
    size_t count = 1;
    for (const auto& child : object.children()) count += CountHierarchy(*child);
    return count;
}

template <class Visit>
void DepthFirst(GameObject& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) DepthFirst(*child, visit);
}
}  // namespace

uint64_t SceneOrder::Before(const GameObject& object) {
    const Siblings& siblings = SiblingsOf(object);
    const size_t index = IndexAmong(siblings, object);
    if (index == 0 || index == siblings.size()) return object.parent() != nullptr ? object.parent()->_sceneOrder : 0;
    // The last object, depth-first, of the previous sibling's hierarchy.
    const GameObject* node = siblings[index - 1].get();
    while (!node->children().empty()) node = node->children().back().get();
    return node->_sceneOrder;
}

uint64_t SceneOrder::After(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        const Siblings& siblings = SiblingsOf(*node);
        const size_t index = IndexAmong(siblings, *node);
        if (index + 1 < siblings.size()) return siblings[index + 1]->_sceneOrder;
    }
    return std::numeric_limits<uint64_t>::max();
}

void SceneOrder::Placed(GameObject& object) {
    if (object.scene() == nullptr) return;
    const uint64_t before = Before(object);
    const uint64_t after = After(object);
    const uint64_t count = CountHierarchy(object);
    if (after <= before || after - before - 1 < count) {
        Renumber(*object.scene());
        return;
    }
    const uint64_t step = std::min((after - before) / (count + 1), PLACEMENT_GAP);
    uint64_t next = before;
    DepthFirst(object, [&](GameObject& node) { node._sceneOrder = next += step; });
}

void SceneOrder::Renumber(Scene& scene) {
    uint64_t next = 0;
    for (const auto& root : scene.roots()) DepthFirst(*root, [&](GameObject& node) { node._sceneOrder = next += RENUMBER_GAP; });
}

}  // namespace Orvane::Platform
