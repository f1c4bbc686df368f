#pragma once

#include <functional>

#include "core/Game.h"
#include "menus/MenuHome.h"
#include "platform/ui/ButtonPress.h"
#include "services/GdprManager.h"

namespace Orvane::Testing {

// Shows, through their buttons, every screen whose labels wait for it to be first shown: the settings panel and the
// three steps of the consent screen (left on its last step).
inline bool ShowHiddenScreens(const std::function<void()>& stepFrame) {
    if (!Platform::ButtonPress::Press(NQBehaviour::GAME->menuHome->bSetting.Get())) return false;
    stepFrame();
    GameShell::GdprManager* consent = GameShell::GdprManager::Current();
    if (consent == nullptr) return false;
    consent->Show(nullptr);
    stepFrame();
    if (!Platform::ButtonPress::Press(consent->bRefuse1.Get())) return false;
    stepFrame();
    if (!Platform::ButtonPress::Press(consent->bNext2.Get())) return false;
    stepFrame();
    return true;
}

}  // namespace Orvane::Testing
