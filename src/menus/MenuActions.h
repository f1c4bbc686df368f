#pragma once

#include <string>

#include "core/Game.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// What the menus' buttons share: wiring a button set in the scene, and leaving a screen through an interstitial.
class MenuActions {
public:
    MenuActions() = delete;

    // Adds `handler` to the button's clicks, each with the button sound; a button missing from the scene is logged
    // with the menu and field names.
    template <class T>
    static void Wire(const Platform::Ref<Platform::Button>& button, T* menu, void (T::*handler)(), const char* field) {
        if (!button) {
            LogMissing(*menu, field);
            return;
        }
        button->onClick.Add(&MenuActions::PlayButtonSound);
        button->onClick.Add(menu, handler);
    }
    static void PlayButtonSound();

    // Asks for an interstitial and sets the game's state in its callback, which runs at once when none shows.
    static void ExitThroughInterstitial(Game::States state);

    // The debug line of a button whose screen comes with a later version.
    static void LogNotAvailable(const std::string& what);

private:
    static void LogMissing(const Platform::Component& menu, const char* field);
};

}  // namespace Orvane
