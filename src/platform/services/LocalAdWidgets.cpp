/*
 * Creates the basic interface objects as children of a given parent and returns the component the
 * caller goes on to adjust. Labels and the close button are themselves built on AddRect, which
 * fixes size and anchor in one place. The class holds no state; the caller decides what to keep.
 */
#include "platform/services/LocalAdWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Platform {

namespace {
const Color CLOSE{0.92f, 0.92f, 0.95f, 1};
const Color CLOSE_TEXT{0.1f, 0.1f, 0.14f, 1};
}  // namespace

RectTransform* LocalAdWidgets::AddCanvas(Transform& parent, const char* name, int sortingOrder) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object->GetComponent<Canvas>()->FitScreen();
    return rect;
}

RectTransform* LocalAdWidgets::AddRect(const char* name, Transform& parent, Vector2 anchor, Vector2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    // Both anchors share one point, so the size delta is the rectangle's full size whatever the
    // parent measures.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* LocalAdWidgets::AddFill(const char* name, Transform& parent) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // matches the parent exactly and follows it when it resizes.
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* LocalAdWidgets::AddImage(RectTransform& rect, const Color& color, bool blocksPointers) {
    auto* image = rect.gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = blocksPointers;
    return image;
}

Text* LocalAdWidgets::AddText(const char* name, Transform& parent, Vector2 anchor, Vector2 size,
                              const std::string& text, int fontSize, const Color& color, FontStyle style) {
    auto* label = AddRect(name, parent, anchor, size)->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->fontStyle = style;
    label->alignment = TextAnchor::MiddleCenter;
    // A label on top of a button would otherwise take the press meant for the face below it.
    label->raycastTarget = false;
    return label;
}

Button* LocalAdWidgets::AddCloseButton(Transform& parent, Vector2 anchor, float size) {
    RectTransform* rect = AddRect("Close", parent, anchor, {size, size});
    Image* face = AddImage(*rect, CLOSE, true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    // The sign scales with the button: a size of 170 gives a font size of about 119.
    AddText("Label", *rect->transform(), {0.5f, 0.5f}, {size, size}, "×", static_cast<int>(size * 0.7f), CLOSE_TEXT,
            FontStyle::Bold);
    return button;
}

}  // namespace Orvane::Platform
