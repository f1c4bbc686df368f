#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class MenuLose;
class MenuWin;
class MenuWinUnlock;
}  // namespace Orvane

namespace Orvane::Content {

// The screens after a game: the arena dimmed behind a card with the result in large letters and one button that
// returns home. Places from the "result" object of the menus' scene values, shared by both screens.
class MenuResultBuilder {
public:
    static MenuLose* BuildLose(const ResourceObject& menus, const MenuWidgets::Palette& palette);
    static MenuWin* BuildWin(const ResourceObject& menus, const MenuWidgets::Palette& palette);
    // The win screen with the win-unlock menu on it, for its panels to be added.
    static MenuWinUnlock* BuildWinUnlock(const ResourceObject& menus, const MenuWidgets::Palette& palette);

private:
    struct Screen {
        const char* name;
        const char* titleKey;
        Platform::Color titleColor;
        const char* buttonKey;
    };
    // The menu component of type T on the canvas root, and the screen's button.
    template <class T>
    static T* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette, const Screen& screen,
                    Platform::Button*& button);
    template <class T>
    static T* BuildWinAs(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
