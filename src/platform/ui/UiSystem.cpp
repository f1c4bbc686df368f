/*
 * Walks the canvas trees to record where graphics lie, then answers hit tests and builds triangles
 * from that record. UpdateLayout sorts the root canvases and LayOut descends from each, passing
 * down placement, parent rectangle and clip and appending to _placed in drawing order. RaycastAll
 * reads _placed backwards for the topmost hit, while BuildDrawList refreshes it and reads it
 * forwards. Hit tests therefore see the state of the last layout, not later moves.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <typeinfo>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

namespace {
// Sibling indices from the root down: comparing two of them compares scene order.
std::vector<size_t> ScenePath(const GameObject& object) {
    // Collected from the object upwards, then reversed. Vector comparison then gives depth-first
    // order: {0, 2} comes before {0, 2, 1}, which comes before {0, 3}.
    std::vector<size_t> path;
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        const auto& siblings = node->parent() != nullptr ? node->parent()->children() : node->scene()->roots();
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [node](const auto& sibling) { return sibling.get() == node; });
        path.push_back(static_cast<size_t>(found - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// A canvas below another is reached by the walk from the outer one; starting from it as well would
// place its graphics twice.
bool IsRoot(const Canvas& canvas) {
    for (const GameObject* node = canvas.gameObject()->parent(); node != nullptr; node = node->parent())
        if (node->GetComponent<Canvas>() != nullptr) return false;
    return true;
}

// Convex quads of either winding.
bool QuadContains(const Vector2 (&corners)[4], Vector2 point) {
    // The cross product's sign tells which side of an edge the point is on. Inside, the signs
    // agree, whichever way the corners run.
    bool negative = false, positive = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 edge = corners[(i + 1) % 4] - corners[i];
        const Vector2 toPoint = point - corners[i];
        const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        negative |= cross < 0;
        positive |= cross > 0;
    }
    // A zero counts for neither side, so points on an edge are inside. A quad collapsed to a point
    // gives only zeros and contains nothing.
    return !(negative && positive) && (negative || positive);
}

// What the layout walk needs from a node's components, found in one pass. Exact type checks first: they are cheap,
// and most components of an interface object are transforms.
struct NodeParts {
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    bool masks = false;
    std::vector<Graphic*> graphics;
};

// Disabled masks, graphics and groups are passed over, but the rect transform is taken regardless.
// If several groups are enabled, the last one is used.
void FindParts(const GameObject& node, NodeParts& parts) {
    parts = {nullptr, nullptr, false, {}};
    for (const auto& component : node.components()) {
        const std::type_info& type = typeid(*component);
        if (type == typeid(Transform)) continue;
        if (type == typeid(RectTransform)) {
            parts.rect = static_cast<RectTransform*>(component.get());
        } else if (type == typeid(RectMask2D)) {
            parts.masks |= component->isActiveAndEnabled();
        } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (graphic->isActiveAndEnabled()) parts.graphics.push_back(graphic);
        } else if (auto* group = dynamic_cast<LayoutGroup*>(component.get())) {
            if (group->isActiveAndEnabled()) parts.group = group;
        }
    }
}
}  // namespace

void UiSystem::Add(Canvas& canvas) {
    // Adding twice has no effect. The pointers are plain, so a canvas must be removed before it is
    // destroyed.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

std::vector<Canvas*> UiSystem::DrawingOrder(bool worldSpace) const {
    struct Entry {
        Canvas* canvas;
        bool world;
        float distance;            // from its camera, for a world-space canvas
        std::vector<size_t> path;  // in the scene, for a screen-space one
    };
    // The outer optional tells "not looked up yet" from "looked up, and there is no camera", so
    // the lookup runs at most once per call.
    std::optional<const Camera*> screenCamera;
    std::vector<Entry> entries;
    for (Canvas* canvas : _canvases) {
        const bool world = canvas->renderMode == Canvas::RenderMode::WorldSpace;
        // The cheap tests first: there may be a bar over every fighter.
        if ((world && !worldSpace) || !canvas->isActiveAndEnabled() || !IsRoot(*canvas)) continue;
        // A world-space canvas for which no camera is found keeps distance 0 and sorts as the
        // nearest of its sorting order.
        Entry entry{canvas, world, 0, {}};
        if (world) {
            const Camera* camera = canvas->worldCamera();
            if (camera == nullptr) {
                if (!screenCamera) screenCamera = Canvas::ScreenCamera(scene());
                camera = *screenCamera;
            }
            if (camera != nullptr)
                entry.distance = Vector3::Distance(camera->transform()->position(), canvas->transform()->position());
        } else {
            entry.path = ScenePath(*canvas->gameObject());
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Later entries draw on top, so world-space canvases go first, beneath the screen-space
        // ones, whatever their sorting orders.
        if (a.world != b.world) return a.world;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // Nearer bars over farther ones.
        if (a.world) return a.distance > b.distance;
        return a.path < b.path;
    });
    std::vector<Canvas*> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.push_back(entry.canvas);
    return order;
}

void UiSystem::UpdateLayout(bool worldSpace) {
    // The record is rebuilt from nothing, so positions in it hold only until the next layout.
    _placed.clear();
    // World-space canvases without a camera of their own all look through the same one.
    std::optional<const Camera*> screenCamera;
    auto cameraOf = [&](const Canvas& canvas) -> const Camera* {
        if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
        if (const Camera* own = canvas.worldCamera()) return own;
        if (!screenCamera) screenCamera = Canvas::ScreenCamera(scene());
        return *screenCamera;
    };
    for (Canvas* canvas : DrawingOrder(worldSpace)) {
        // Comes before the walk, which reads the root's transform and rectangle.
        canvas->FitScreen();
        GameObject& root = *canvas->gameObject();
        const Transform* above = root.transform()->parent();
        // The walk composes placements down the tree, starting from whatever holds the canvas.
        UiPlacement placement = above != nullptr ? UiPlacement::Of(*above, *canvas, nullptr) : UiPlacement{};
        // Set here because a canvas without a parent starts from a default placement, which has
        // overlay mode and no camera.
        placement.mode = canvas->renderMode;
        placement.camera = cameraOf(*canvas);
        // The root has no parent rectangle and no clip.
        LayOut(root, placement, std::nullopt, std::nullopt, canvas->sortingOrder);
    }
}

void UiSystem::LayOut(GameObject& node, const UiPlacement& parentPlacement, const std::optional<Rect>& parentRect,
                      const std::optional<Rect>& clip, int sortingOrder) {
    // Returning here leaves out the whole subtree.
    if (!node.activeInHierarchy()) return;
    NodeParts parts;
    FindParts(node, parts);
    std::optional<Rect> rect;
    if (parts.rect != nullptr) {
        // The order matters: the position is synced before Child reads the local position below,
        // and the group runs before the children are visited, so that they are placed from its
        // results.
        parts.rect->SyncPosition(parentRect);
        if (parts.group != nullptr) parts.group->SetLayout(*parts.rect);
        rect = parts.rect->RectIn(parentRect);
    }
    const UiPlacement placement = parentPlacement.Child(*node.transform());
    // Recorded with the inherited clip: a mask on this node limits its children, not its own
    // graphics. A node without a rect transform records nothing, but its children are still
    // visited.
    if (rect)
        for (Graphic* graphic : parts.graphics) _placed.push_back({graphic, placement, *rect, clip, sortingOrder});
    std::optional<Rect> childClip = clip;
    if (parts.masks && rect) {
        // Clips are upright boxes, so a rotated mask clips to its bounding box. Nested masks
        // narrow each other: x from 0 to 100 and from 60 to 150 leave 60 to 100.
        const Rect area = placement.ScreenBounds(*rect);
        childClip = clip ? Rect::Intersection(*clip, area) : area;
    }
    for (size_t i = 0; i < node.children().size(); ++i)
        LayOut(*node.children()[i], placement, rect, childClip, sortingOrder);
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    // Testing before the decrement lets the unsigned index run down to 0 and makes an empty list
    // end at once.
    for (size_t i = _placed.size(); i-- > 0;) {
        const Placed& placed = _placed[i];
        const Graphic* graphic = placed.graphic.Get();
        // World-space canvases (bars over fighters) are only shown: touches on them go through to the world.
        if (placed.placement.mode == Canvas::RenderMode::WorldSpace) continue;
        // Objects may have been destroyed or disabled since the last layout, so the reference is
        // checked again.
        if (graphic == nullptr || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (placed.clip && !placed.clip->Contains(screenPoint)) continue;
        Vector2 corners[4];
        if (!placed.placement.Corners(placed.rect, corners) || !QuadContains(corners, screenPoint)) continue;
        // The index doubles as depth: a higher one was drawn later and lies on top.
        hits.push_back({graphic->gameObject(), placed.graphic, screenPoint, placed.sortingOrder, static_cast<int>(i)});
    }
    return hits;
}

const UiDrawList& UiSystem::BuildDrawList() {
    UpdateLayout(true);
    // Comes before the meshes are filled, since labels look up their glyphs in this atlas while
    // doing so.
    FontAtlas::Shared().BeginFrame();
    _drawList.Clear();
    for (const Placed& placed : _placed) {
        Graphic* graphic = placed.graphic.Get();
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
        // One mesh serves all graphics in turn. Clearing also resets its texture, so that a
        // graphic that sets none does not inherit the previous one's.
        _mesh.Clear();
        // The scale is taken per graphic, because labels under differently scaled parents need
        // different glyph sizes.
        graphic->PopulateMesh(_mesh, placed.rect, placed.placement.PixelsPerUnit());
        _drawList.Append(_mesh, placed.placement, placed.clip);
    }
    return _drawList;
}

}  // namespace Orvane::Platform
