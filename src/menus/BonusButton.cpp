/*
 * Shows one bonus and passes its unlocking on to BonusModule by key, then disables the button if
 * the module now reports that bonus active. Without a bonus set, SetupUI, UpdateUI and UnlockBonus
 * do nothing.
 */
#include "menus/BonusButton.h"

#include "menus/BonusModule.h"
#include "services/I18nManager.h"

namespace Orvane {

void BonusButton::Setup(Bonus* bonus) {
    _data = bonus;
    SetupUI();
}

void BonusButton::SetupUI() {
    if (!_data) return;
    if (tName) tName->SetText(_data->key);
    if (iIcon) iIcon->SetSprite(_data->sprite.Get());
    if (tDescription) tDescription->SetText(GameShell::I18nManager::Lookup(DESCRIPTION_PREFIX + _data->key));
}

void BonusButton::UpdateUI() {
    if (bActivate && _data) bActivate->SetInteractable(!BonusModule::IsBonusActive(_data->key));
}

void BonusButton::UnlockBonus(int persistence) {
    if (!_data) return;
    BonusModule::UnlockBonus(_data->key, persistence);
    UpdateUI();
}

}  // namespace Orvane
