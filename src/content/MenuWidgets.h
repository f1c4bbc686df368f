#pragma once

#include <string>

#include "content/ResourceObject.h"

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Font.h"

namespace Orvane::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace Orvane::Platform

namespace Orvane::Content {

// The pieces every menu is made of, placed on the 1248 × 2688 reference layout and coloured from the "menus" object of
// resources/MainScene.json. Every label shows the text of a key (see resources/I18n).
class MenuWidgets {
public:
    // Where an element sits: its centre as fractions of the parent's rectangle, its size in reference units, and the
    // size of its label.
    struct Place {
        Platform::Vector2 anchor{0.5f, 0.5f};
        Platform::Vector2 size{100, 100};
        int fontSize = 60;
    };
    struct Palette {
        Platform::Color dim{0.02f, 0.02f, 0.05f, 0.6f};     // behind a result or a pop-up: the arena stays visible
        Platform::Color panel{0.08f, 0.09f, 0.14f, 0.88f};  // cards and bands
        Platform::Color primary{1, 0.8f, 0.2f, 1};          // the button that moves the game on
        Platform::Color primaryText{0.14f, 0.1f, 0.03f, 1};
        Platform::Color secondary{0.3f, 0.55f, 0.95f, 1};  // every other button
        Platform::Color secondaryText{1, 1, 1, 1};
        Platform::Color title{1, 1, 1, 1};
        Platform::Color win{1, 0.8f, 0.2f, 1};
        Platform::Color lose{0.95f, 0.35f, 0.3f, 1};
    };
    struct ButtonLook {
        Platform::Color fill;
        Platform::Color text;
    };

    // The "menus" object of the scene values, and its palette.
    static ResourceObject Settings(const ResourceObject& sceneSettings);
    static Palette PaletteOf(const ResourceObject& menus);
    // The Place under `key` of a menu's values: {"anchor": [x, y], "size": [w, h], "fontSize": n}; anything missing
    // or malformed keeps the fallback's.
    static Place PlaceOf(const ResourceObject& values, const char* key, Place fallback);

    // A screen-space canvas on its own object (a root one without `parent`), drawn above the canvases of lower
    // sorting order.
    static Platform::RectTransform* AddCanvas(const char* name, int sortingOrder, Platform::Transform* parent = nullptr);
    static Platform::RectTransform* AddRect(const char* name, Platform::Transform& parent, const Place& place);
    // A rectangle stretched over the whole parent.
    static Platform::RectTransform* AddFullRect(const char* name, Platform::Transform& parent);
    // A plain coloured rectangle; it takes pointers only when `blocksPointers`.
    static Platform::Image* AddImage(Platform::RectTransform& rect, const Platform::Color& color, bool blocksPointers);
    // A centred, bold label over the whole rectangle whose text the code sets; it never takes pointers.
    static Platform::Text* AddText(const char* name, Platform::Transform& parent, const Place& place,
                                   const Platform::Color& color);
    // A centred, bold label over the whole rectangle showing the text of `key`; it never takes pointers.
    static Platform::Text* AddLabel(const char* name, Platform::Transform& parent, const Place& place,
                                    const std::string& key, const Platform::Color& color);
    // A coloured button with a darker lip under it and its label showing the text of `key`.
    static Platform::Button* AddButton(const char* name, Platform::Transform& parent, const Place& place,
                                       const std::string& key, const ButtonLook& look);

    // A white disc with a soft edge (the clocks' dials), made once and kept as "Sprites/UI/Disc".
    static Platform::Sprite* Disc();
};

}  // namespace Orvane::Content
