/*
 * Gives user-interface tests a scene on a screen of the reference size and short ways to fill it.
 * A test first makes a root with AddCanvas, then hangs elements below it: AddImage builds on
 * AddBox, which builds on AddElement. Positions take effect when a layout pass runs, through
 * ui().UpdateLayout() or a stepped frame. The free functions at the end let failed expectations
 * show vectors and rectangles as numbers.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {

// A scene on the reference screen, with helpers that build user-interface trees.
class UiFixture : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The screen size is static and outlives the test, so a size set by one test is undone
        // here.
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    }

    RectTransform* AddCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        GameObject* object = Create(name);
        auto* rect = object->AddComponent<RectTransform>();
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        ui().UpdateLayout();
        return rect;
    }

    // Tests fill this by position in braces, so the order of the fields matters. Fields left out
    // keep their defaults, which centre the element on its parent.
    struct Layout {
        Vector2 anchoredPosition{0, 0};
        Vector2 size{100, 100};
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
    };
    static RectTransform* AddElement(RectTransform* parent, const char* name, const Layout& layout) {
        auto* rect = GameObject::Create(name, parent->transform())->AddComponent<RectTransform>();
        rect->SetAnchors(layout.anchorMin, layout.anchorMax);
        rect->SetPivot(layout.pivot);
        // The size delta equals the element's size as long as both anchors coincide, as they do by
        // default.
        rect->SetSizeDelta(layout.size);
        rect->SetAnchoredPosition(layout.anchoredPosition);
        return rect;
    }
    // An element whose lower left corner sits at `origin` (canvas units from the canvas's lower left corner).
    static RectTransform* AddBox(RectTransform* parent, const char* name, Vector2 origin, Vector2 size) {
        // With anchors and pivot all zero, the origin counts from the parent's lower left corner:
        // a box at (50, 50) inside one at (100, 100) lands at (150, 150).
        return AddElement(parent, name, {origin, size, {0, 0}, {0, 0}, {0, 0}});
    }
    static Image* AddImage(RectTransform* parent, const char* name, Vector2 origin, Vector2 size) {
        return AddBox(parent, name, origin, size)->gameObject()->AddComponent<Image>();
    }

    // Looked up on every call, so it follows a test that replaces its scene.
    UiSystem& ui() { return scene->System<UiSystem>(); }
};

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << ")";
}

// Compares position and size, each within the tolerance, limits included. Returning an
// AssertionResult lets EXPECT_TRUE print both rectangles on failure. A NaN fails every comparison
// and so counts as not near.
inline ::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    const bool near = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                      std::fabs(actual.width - expected.width) <= tolerance &&
                      std::fabs(actual.height - expected.height) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace Orvane::Platform
