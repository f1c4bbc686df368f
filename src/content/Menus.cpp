/*
 * Runs the menu builders one after another and stores what each returns in the matching reference
 * of the game. The settings are narrowed to their menus part once and one palette is derived from
 * it, so the builders draw on the same values. Only the in-game menu also takes the character, and
 * only the customization screen takes the catalogs.
 */
#include "content/Menus.h"

#include "content/BonusReelBuilder.h"
#include "content/BonusRewardBuilder.h"
#include "content/MenuCustomizeBuilder.h"
#include "content/MenuDiceChoiceBuilder.h"
#include "content/MenuGameBuilder.h"
#include "content/MenuHomeBuilder.h"
#include "content/MenuResultBuilder.h"
#include "content/MenuRewardBuilder.h"
#include "content/MenuWinUnlockBuilder.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "customization/MenuDiceChoice.h"
#include "customization/MenuWinUnlock.h"
#include "menus/BMReward.h"
#include "menus/UI_BonusDiceManager.h"

namespace Orvane::Content {

void Menus::Build(const ResourceObject& settings, Game& game, const Character& character, MonsterDatas* monsters,
                  BuffDatas* buffs) {
    const ResourceObject menus = MenuWidgets::Settings(settings);
    const MenuWidgets::Palette palette = MenuWidgets::PaletteOf(menus);
    game.menuHome = MenuHomeBuilder::Build(menus, palette);
    game.menuGame = MenuGameBuilder::Build(menus, palette, character);
    game.menuLose = MenuResultBuilder::BuildLose(menus, palette);
    game.menuWin = MenuWinUnlockBuilder::Build(menus, palette);
    game.menuReward = MenuRewardBuilder::Build(menus, palette);
    game.menuDiceChoice = MenuDiceChoiceBuilder::Build(menus, palette);
    // The builder takes both catalogs by reference, so neither pointer may be null here. If one is
    // missing, game.menuCustomize keeps the value it had.
    if (monsters != nullptr && buffs != nullptr)
        game.menuCustomize = MenuCustomizeBuilder::Build(menus, palette, *monsters, *buffs);
    game.menuDiceBonusRoll = BonusReelBuilder::Build(menus, palette);
    game.menuBonusReward = BonusRewardBuilder::BuildMenu(menus, palette);
}

}  // namespace Orvane::Content
