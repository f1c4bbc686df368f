#include "content/Menus.h"

#include "content/MenuDiceChoiceBuilder.h"
#include "content/MenuGameBuilder.h"
#include "content/MenuHomeBuilder.h"
#include "content/MenuResultBuilder.h"
#include "content/MenuRewardBuilder.h"
#include "content/MenuWinUnlockBuilder.h"
#include "customization/MenuWinUnlock.h"
#include "core/Game.h"
#include "customization/MenuDiceChoice.h"

namespace Orvane::Content {

void Menus::Build(const nlohmann::json& settings, Game& game, const Character& character) {
    const nlohmann::json menus = MenuWidgets::Settings(settings);
    const MenuWidgets::Palette palette = MenuWidgets::PaletteOf(menus);
    game.menuHome = MenuHomeBuilder::Build(menus, palette);
    game.menuGame = MenuGameBuilder::Build(menus, palette, character);
    game.menuLose = MenuResultBuilder::BuildLose(menus, palette);
    game.menuWin = MenuWinUnlockBuilder::Build(menus, palette);
    game.menuReward = MenuRewardBuilder::Build(menus, palette);
    game.menuDiceChoice = MenuDiceChoiceBuilder::Build(menus, palette);
}

}  // namespace Orvane::Content
