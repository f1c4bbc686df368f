/*
 * Creates the canvases, rectangles, images, labels and buttons that the menu builders put
 * together, and reads their places and colours from the scene values. The helpers build on one
 * another: AddButton uses AddRect, AddImage and AddLabel, and AddLabel extends AddText with a
 * translation component. The class keeps no state of its own; the one shared object is the disc
 * sprite, which is stored in Resources under its path.
 */
#include "content/MenuWidgets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/SceneValues.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/I18nElement.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace {
constexpr const char* DISC_PATH = "Sprites/UI/Disc";
constexpr int DISC_SIZE = 128;
// The lip under a button: this much darker, this deep (reference units).
constexpr float LIP_SHADE = 0.6f;
constexpr float LIP_DEPTH = 14;

// Alpha is left alone so that the lip is as opaque as its button: the default primary (1, 0.8,
// 0.2) becomes (0.6, 0.48, 0.12) at a factor of 0.6.
Color Shade(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}
}  // namespace

ResourceObject MenuWidgets::Settings(const ResourceObject& sceneSettings) {
    return SceneValues::ObjectOf(sceneSettings, "menus");
}

MenuWidgets::Palette MenuWidgets::PaletteOf(const ResourceObject& menus) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "palette");
    Palette palette;
    // The colour is both the fallback and the target, so a key that is absent keeps the default
    // from the Palette struct.
    const auto read = [&](const char* key, Color& color) { color = SceneValues::ColorOf(values, key, color); };
    read("dim", palette.dim);
    read("panel", palette.panel);
    read("primary", palette.primary);
    read("primaryText", palette.primaryText);
    read("secondary", palette.secondary);
    read("secondaryText", palette.secondaryText);
    read("title", palette.title);
    read("win", palette.win);
    read("lose", palette.lose);
    return palette;
}

// Each of the three values falls back separately, so an entry holding only "anchor" keeps the size
// and font size of the fallback. The pairs passed last are the ranges for values read from the
// scene: 0 to 1 for anchors, 1 to 4000 for sizes, 8 to 400 for font sizes.
MenuWidgets::Place MenuWidgets::PlaceOf(const ResourceObject& values, const char* key, Place fallback) {
    const ResourceObject value = SceneValues::ObjectOf(values, key);
    Place place = fallback;
    place.anchor = SceneValues::PairOf(value, "anchor", fallback.anchor, {0, 1});
    place.size = SceneValues::PairOf(value, "size", fallback.size, {1, 4000});
    place.fontSize = SceneValues::IntegerOf(value, "fontSize", fallback.fontSize, {8, 400});
    return place;
}

RectTransform* MenuWidgets::AddCanvas(const char* name, int sortingOrder, Platform::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Platform::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // A menu hidden before its first frame would otherwise place its elements on an unfitted canvas when shown
    // (the tutorial finger reads its end point at once).
    canvas->FitScreen();
    return rect;
}

RectTransform* MenuWidgets::AddRect(const char* name, Platform::Transform& parent, const Place& place) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    // With both anchors on one point, the size delta is the full size and does not depend on the
    // parent. In a parent of 1040 by 900, anchor (0.5, 0.27) puts the centre at (520, 243).
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetSizeDelta(place.size);
    return rect;
}

RectTransform* MenuWidgets::AddFullRect(const char* name, Platform::Transform& parent) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large, also after the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

Platform::Image* MenuWidgets::AddImage(RectTransform& rect, const Color& color, bool blocksPointers) {
    auto* image = rect.gameObject()->AddComponent<Platform::Image>();
    image->color = color;
    image->raycastTarget = blocksPointers;
    return image;
}

Platform::Text* MenuWidgets::AddText(const char* name, Platform::Transform& parent, const Place& place,
                                     const Color& color) {
    auto* label = AddRect(name, parent, place)->gameObject()->AddComponent<Platform::Text>();
    label->color = color;
    label->fontSize = place.fontSize;
    label->fontStyle = Platform::FontStyle::Bold;
    label->alignment = Platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

Platform::Text* MenuWidgets::AddLabel(const char* name, Platform::Transform& parent, const Place& place,
                                      const std::string& key, const Color& color) {
    // AddText has already turned pointers off, so a label inside a button does not catch the press
    // meant for the button's face.
    Platform::Text* label = AddText(name, parent, place, color);
    // The design-time text is the key; the translation replaces it at once.
    label->SetText(key);
    // Added after SetText, since the element needs the key to be in the label already.
    label->gameObject()->AddComponent<GameShell::I18nElement>();
    return label;
}

Platform::Button* MenuWidgets::AddButton(const char* name, Platform::Transform& parent, const Place& place,
                                         const std::string& key, const ButtonLook& look) {
    RectTransform* rect = AddRect(name, parent, place);
    // The face is on the button's own object and takes pointers, which makes the place's rectangle
    // the area that can be pressed.
    Platform::Image* face = AddImage(*rect, look.fill, true);
    auto* button = rect->gameObject()->AddComponent<Platform::Button>();
    button->targetGraphic = face;
    // The lip hangs under the face, inside the button's object, so that it shows, hides and pulses with it.
    auto* lip = GameObject::Create("Lip", rect->transform())->AddComponent<RectTransform>();
    // Anchored along the bottom edge with its pivot at its own top, the lip is as wide as the
    // button and reaches from that edge to 14 units below it. Neighbours placed close underneath
    // need to leave room for it.
    lip->SetAnchors({0, 0}, {1, 0});
    lip->SetPivot({0.5f, 1});
    lip->SetSizeDelta({0, LIP_DEPTH});
    lip->SetAnchoredPosition({0, 0});
    // The lip takes no pointers, so it does not enlarge the pressable area.
    AddImage(*lip, Shade(look.fill, LIP_SHADE), false);
    AddLabel("Label", *rect->transform(), {{0.5f, 0.5f}, place.size, place.fontSize}, key, look.text);
    return button;
}

// The first call draws the pixels and registers the sprite; later calls find it through Load and
// return the same one. Callers share it and do not own it.
Platform::Sprite* MenuWidgets::Disc() {
    if (auto* existing = Platform::Resources::Load<Platform::Sprite>(DISC_PATH)) return existing;
    std::vector<uint8_t> rgba(static_cast<size_t>(DISC_SIZE * DISC_SIZE * 4));
    const float radius = DISC_SIZE / 2.0f;
    for (int y = 0; y < DISC_SIZE; ++y)
        for (int x = 0; x < DISC_SIZE; ++x) {
            // Measured from the pixel's centre, hence the 0.5. With a radius of 64, the pixel at x
            // = 1, y = 64 is 62.502 away, so its alpha is 0.749 and is stored as 191; a corner
            // pixel is about 90 away and is clamped to 0.
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // Two pixels of soft edge.
            const float alpha = std::clamp((radius - distance) / 2.0f, 0.0f, 1.0f);
            const size_t i = static_cast<size_t>((y * DISC_SIZE + x) * 4);
            // Every pixel is white and the shape lies in the alpha alone, so an image's colour
            // tints the disc evenly up to its edge.
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
            rgba[i + 3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    auto sprite = std::make_unique<Platform::Sprite>("Disc", DISC_SIZE, DISC_SIZE, std::move(rgba));
    // Ownership moves into Resources here; the returned pointer is the registered asset, cast back
    // to a sprite.
    return static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(DISC_PATH, std::move(sprite)));
}

}  // namespace Orvane::Content
