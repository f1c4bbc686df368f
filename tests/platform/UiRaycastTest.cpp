/*
 * Checks which graphics lie under a point and in which order, topmost first. Every query goes
 * through NamesAt, which reduces the hits to object names so that order and presence are compared
 * in one expectation. Stacking depends on the canvas's sorting order and then on the place in the
 * tree. Masks, flags and the canvas's render mode decide whether a graphic is hit at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectMask2D.h"

namespace Orvane::Platform {
namespace {

class UiRaycastTest : public UiFixture {
protected:
    std::vector<std::string> NamesAt(Vector2 point) {
        // Lays out first, so elements just added or moved are tested at their current places
        // without stepping a frame.
        ui().UpdateLayout();
        std::vector<std::string> names;
        for (const RaycastResult& hit : ui().RaycastAll(point)) names.push_back(hit.gameObject->name());
        return names;
    }
};

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenLieOnTop) {
    RectTransform* canvas = AddCanvas();
    Image* back = AddImage(canvas, "Back", {0, 0}, {400, 400});
    AddImage(back->rectTransform(), "BackChild", {50, 50}, {100, 100});
    AddImage(canvas, "Front", {100, 100}, {400, 400});

    // The point (120, 120) is inside all three: "Front" covers 100 to 500 and is the later
    // sibling, while "BackChild" covers 50 to 150 and lies over its parent.
    EXPECT_EQ(NamesAt({120, 120}), (std::vector<std::string>{"Front", "BackChild", "Back"}));
    EXPECT_EQ(NamesAt({20, 20}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(NamesAt({450, 450}), (std::vector<std::string>{"Front"}));
    EXPECT_TRUE(NamesAt({700, 700}).empty());

    // Moving a sibling to the end brings it on top.
    back->transform()->SetAsLastSibling();
    // The child moves along with its parent, so both now come before "Front".
    EXPECT_EQ(NamesAt({120, 120}), (std::vector<std::string>{"BackChild", "Back", "Front"}));
}

TEST_F(UiRaycastTest, HigherSortOrderIsOnTopWhateverTheSceneOrder) {
    RectTransform* popup = AddCanvas("Popup", 5);
    RectTransform* menu = AddCanvas("Menu", 0);
    RectTransform* hud = AddCanvas("Hud", 0);
    AddImage(popup, "PopupImage", {0, 0}, {300, 300});
    AddImage(menu, "MenuImage", {0, 0}, {300, 300});
    AddImage(hud, "HudImage", {0, 0}, {300, 300});
    // "Popup" comes first although its canvas was created first. "Menu" and "Hud" share the order
    // 0, and there the later canvas is on top.
    EXPECT_EQ(NamesAt({10, 10}), (std::vector<std::string>{"PopupImage", "HudImage", "MenuImage"}));

    // A new order counts from the next query on, and a negative one sinks below the default of 0.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(NamesAt({10, 10}), (std::vector<std::string>{"HudImage", "MenuImage", "PopupImage"}));
}

TEST_F(UiRaycastTest, OnlyActiveEnabledRaycastTargetsWithinTheirMaskCount) {
    struct Case {
        const char* name;
        // A plain function pointer, so the cases' lambdas capture nothing and get what they change
        // as arguments.
        void (*change)(Image& image, RectTransform& canvas);
        bool hit;
    };
    const Case cases[] = {
        {"plain", [](Image&, RectTransform&) {}, true},
        {"raycast target off", [](Image& image, RectTransform&) { image.raycastTarget = false; }, false},
        {"graphic disabled", [](Image& image, RectTransform&) { image.SetEnabled(false); }, false},
        {"object inactive", [](Image& image, RectTransform&) { image.gameObject()->SetActive(false); }, false},
        {"canvas inactive", [](Image&, RectTransform& canvas) { canvas.gameObject()->SetActive(false); }, false},
        {"transparent", [](Image& image, RectTransform&) { image.color.a = 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* canvas = AddCanvas();
        Image* image = AddImage(canvas, "Target", {0, 0}, {100, 100});
        c.change(*image, *canvas);
        EXPECT_EQ(!NamesAt({50, 50}).empty(), c.hit);
        // A target left over from this case would also answer at (50, 50) and spoil the next one
        // that expects no hit. The stepped frame lets the destruction take effect.
        Object::Destroy(canvas->gameObject());
        StepFrames(1);
    }
}

TEST_F(UiRaycastTest, WorldSpaceCanvasesAreShownButTakeNoPointers) {
    GameObject* eye = Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    GameObject* bar = Create("Bar");
    bar->AddComponent<RectTransform>();
    bar->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    bar->AddComponent<Image>();
    ui().UpdateLayout();
    const Vector2 center{Screen::REFERENCE_WIDTH * 0.5f, Screen::REFERENCE_HEIGHT * 0.5f};
    EXPECT_TRUE(NamesAt(center).empty());
    // The one command shows that the bar is drawn, so the empty hit list is not due to a missing
    // graphic.
    EXPECT_EQ(ui().BuildDrawList().commands.size(), 1u);
}

// The image spans 150 to 250 but the mask ends at 200. Both points are inside the image; only
// (175, 175) is also inside the mask.
TEST_F(UiRaycastTest, MaskClipsWhatItsDescendantsTake) {
    RectTransform* canvas = AddCanvas();
    RectTransform* viewport = AddBox(canvas, "Viewport", {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    AddImage(viewport, "Inside", {150, 150}, {100, 100});
    EXPECT_EQ(NamesAt({175, 175}), (std::vector<std::string>{"Inside"}));
    EXPECT_TRUE(NamesAt({225, 225}).empty());
}

}  // namespace
}  // namespace Orvane::Platform
