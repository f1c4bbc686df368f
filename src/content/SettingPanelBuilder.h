#pragma once

#include "content/MenuWidgets.h"

namespace Orvane::Platform {
class GameObject;
}

namespace Orvane::GameShell {
class SettingManager;
}

namespace Orvane::Content {

// The settings panel on the service object: a dimmed screen with a card of switches (sound effects, music,
// vibration), the language button with its flag, the privacy button and the version. Hidden until the home menu's
// settings button shows it.
class SettingPanelBuilder {
public:
    static constexpr int SORTING_ORDER = 40;

    // Places come from the "settings" object of the scene's menu values.
    static GameShell::SettingManager* Build(Platform::GameObject& serviceRoot, const ResourceObject& menus,
                                            const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
