#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiPlacement.h"

namespace Orvane::Platform {

class Camera;
class Canvas;
class GameObject;

// The user interface of one scene: its canvases (signed in while enabled), their layout, what lies under a point and
// what is drawn. Canvases are visited in drawing order (world-space ones first, then by sortingOrder, then world-space
// ones from the farthest from their camera to the nearest, screen-space ones in scene order), each tree depth-first:
// parents before children, earlier siblings before later ones, which therefore draw below them. Only active objects
// count, and only enabled graphics.
class UiSystem final : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : SceneSystem(scene) {}

    uint32_t Phases() const override { return PhaseBit(FramePhase::Render); }
    // Before the renderer, which draws what this lays out.
    int Priority() const override { return -10; }
    void Tick(FramePhase phase) override { UpdateLayout(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Fits screen-space canvases to the screen, runs the layout groups and brings the rect transforms of active
    // objects in line, parents first; then notes where every graphic is. Runs every frame before drawing; pointer
    // dispatch runs it before a press and a release. World-space canvases (bars over fighters: shown, never pressed)
    // are laid out only when `worldSpace` is set, as drawing does: hundreds of them cost nothing where nothing draws.
    void UpdateLayout(bool worldSpace = false);
    // The raycast targets whose rectangle contains the point, topmost first, as of the last layout update.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The frame's triangles, with the layout brought up to date first (a paused game may be redrawn after a resize).
    const UiDrawList& BuildDrawList();
    const UiDrawList& drawList() const { return _drawList; }

private:
    // A graphic as the last layout update found it.
    struct Placed {
        Ref<Graphic> graphic;
        UiPlacement placement;
        Rect rect;
        std::optional<Rect> clip;
        int sortingOrder;
    };
    std::vector<Canvas*> DrawingOrder(bool worldSpace) const;
    void LayOut(GameObject& node, const UiPlacement& parentPlacement, const std::optional<Rect>& parentRect,
                const std::optional<Rect>& clip, int sortingOrder);

    std::vector<Canvas*> _canvases;
    std::vector<Placed> _placed;
    UiDrawList _drawList;
    UiMesh _mesh;
};

}  // namespace Orvane::Platform
