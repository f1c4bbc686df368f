/*
 * Drives the screen after a win. SetUI puts in a step's picture and starting fill, UpdateUI runs
 * the bar to its new fill and then shows the buttons that lead on, and Update copies the bar into
 * the percentage. SetMenuNewDice can leave a copied die waiting, marked by _newDice. OnNext then
 * shows that die first and goes home only on the following call. Claim and equip pass through
 * OnNext as well, so they meet the same stop.
 */
#include "customization/MenuWinUnlock.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "dice/EvolveDice.h"
#include "dice/ResultLabels.h"
#include "menus/MenuActions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Datas.h"
#include "progression/FeaturesUnlock.h"
#include "progression/MonsterData.h"
#include "services/AdsManager.h"
#include "services/I18nManager.h"

namespace Orvane {

namespace {
void SetShown(const Platform::Ref<Platform::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
void HideParent(const Platform::Component* component) {
    if (component == nullptr) return;
    if (Platform::Transform* parent = component->transform()->parent()) parent->gameObject()->SetActive(false);
}
}  // namespace

std::string MenuWinUnlock::PercentText(float fill) {
    // A hair above the product keeps 0.7 from reading 69 through float rounding.
    return std::to_string(static_cast<int>(std::floor(fill * 100.0f + 1e-3f))) + "%";
}

void MenuWinUnlock::Start() {
    SetNextButton(bNext.Get());
    // Claim is wired to OnNext too, so the two buttons differ only in when they are shown.
    SetNextButton(bClaim.Get());
    SetGetButton(bGet.Get());
    SetEquipButton(bEquip.Get());
    MenuActions::Wire(bUnlock, this, &MenuWinUnlock::OnUnlock, "bUnlock");
    // A die announced before this first start still waits for the next press.
    if (_newDiceUI) _newDiceUI->SetActive(false);
    if (_unlockUI) _unlockUI->SetActive(true);
    if (rCam) rCam->gameObject()->SetActive(false);
}

void MenuWinUnlock::SetNextButton(Platform::Button* b) {
    MenuActions::Wire(Platform::Ref<Platform::Button>(b), this, &MenuWinUnlock::OnNext, "bNext");
}

void MenuWinUnlock::SetEquipButton(Platform::Button* b) {
    MenuActions::Wire(Platform::Ref<Platform::Button>(b), this, &MenuWinUnlock::OnEquip, "bEquip");
}

void MenuWinUnlock::SetGetButton(Platform::Button* b) {
    MenuActions::Wire(Platform::Ref<Platform::Button>(b), this, &MenuWinUnlock::OnGet, "bGet");
}

void MenuWinUnlock::OnNext() {
    // DisplayNewDice clears the flag, so a second call leaves the screen; if the flag stayed set,
    // OnNext would show the die again each time.
    if (_newDice) {
        DisplayNewDice(true);
        return;
    }
    MenuActions::ExitThroughInterstitial(Game::States::Home);
}

void MenuWinUnlock::OnEquip() {
    const FeaturesUnlock* unlock = GAME ? GAME->FeaturesUnlock() : nullptr;
    // When the unlock list or the customization menu is absent, the equipping is skipped but the
    // way out still runs.
    if (unlock != nullptr && GAME->menuCustomize) GAME->menuCustomize->EquipLatest(unlock->GetLatest());
    OnNext();
}

void MenuWinUnlock::OnGet() {
    Platform::Ref<MenuWinUnlock> self = this;
    GameShell::AdsManager::RequestInterstitial([self]() {
        // Brings back the progress panel and switches the die's camera off. The game still goes
        // home and opens the dice choice when this screen is already gone.
        if (self) self->DisplayNewDice(false);
        if (!GAME) return;
        GAME->SetState(Game::States::Home);
        GAME->DisplayDiceChoice();
    });
}

void MenuWinUnlock::OnUnlock() {
    GameShell::AdsManager::RequestRewarded([](bool watched) {
        // Looked up when the advertisement ends, not at the press, because the game may have
        // changed in between.
        FeaturesUnlock* unlock = GAME ? GAME->FeaturesUnlock() : nullptr;
        if (watched && unlock != nullptr) unlock->UnlockNow();
    });
}

void MenuWinUnlock::Update() {
    MenuWin::Update();
    // Reads the bar itself, so the number follows the fill while UpdateUI animates it.
    if (_percentTxt && _fillImg) _percentTxt->SetText(PercentText(_fillImg->fillAmount()));
    // Asked on each update, since an advertisement may become ready while the screen is already
    // up.
    const GameShell::AdsManager* ads = GameShell::AdsManager::Current();
    if (bUnlock) bUnlock->SetInteractable(ads != nullptr && ads->IsRewardedAdReady());
}

void MenuWinUnlock::SetUI(Platform::Sprite* sprite, float percent) {
    // Without a picture the name keeps its last text, while the two images below still take the
    // empty sprite.
    if (_itemTxt && sprite != nullptr) {
        // A step's picture is its item's icon: a monster's when the catalog knows it, else a buff's.
        const Datas<MonsterData>* monsters = Datas<MonsterData>::Instance();
        const bool monster = monsters != nullptr && monsters->GetData(sprite) != nullptr;
        _itemTxt->SetText(GameShell::I18nManager::Lookup(
            ResultLabels::KeyOf(monster ? ResultLabels::MONSTER_PREFIX : ResultLabels::BUFF_PREFIX, *sprite)));
    }
    if (_backImg) _backImg->SetSprite(sprite);
    if (!_fillImg) return;
    _fillImg->SetSprite(sprite);
    _fillImg->SetFillAmount(percent);
}

void MenuWinUnlock::UpdateUI(float percent) {
    SetShown(bNext, false);
    SetShown(bClaim, false);
    SetShown(bEquip, false);
    SetShown(bUnlock, percent < 1);
    // A fill of exactly 1 already counts as reached; 0.99 still offers the advertisement and next.
    const bool claim = percent >= 1;
    Platform::Ref<MenuWinUnlock> self = this;
    const auto showWayOut = [self, claim]() {
        if (!self) return;
        SetShown(self->bClaim, claim);
        SetShown(self->bEquip, claim);
        SetShown(self->bNext, !claim);
    };
    // Without a bar there is no animation to wait for, so the buttons show at once.
    if (!_fillImg) {
        showWayOut();
        return;
    }
    Platform::Image* fill = _fillImg.Get();
    // A later update replaces the running animation, which would otherwise show its own way out.
    Platform::Tweens::Kill(fill);
    Platform::Ref<Platform::Image> target = fill;
    // Starts from the fill now on screen. Going from 0.4 to 0.7, the bar rests for 0.5 s and moves
    // for 0.5 s, so the buttons come after about 1 s.
    Platform::Tweens::Float(fill, fill->fillAmount(), percent, TIME_TO_UPDATE,
                            [target](float value) {
                                if (target) target->SetFillAmount(value);
                            })
        .SetDelay(TIME_TO_UPDATE)
        .OnComplete(showWayOut);
}

void MenuWinUnlock::DeactiveUnlock() {
    // The parent is hidden rather than the part, so whatever sits beside it under that parent goes
    // too.
    HideParent(_backImg.Get());
    HideParent(_fillImg.Get());
    HideParent(_percentTxt.Get());
    SetShown(bUnlock, false);
    SetShown(bNext, true);
    SetShown(bClaim, false);
    SetShown(bEquip, false);
}

void MenuWinUnlock::SetMenuNewDice(EvolveDice* dice) {
    if (curDice) Platform::Object::Destroy(curDice->gameObject());
    // Cleared before the early return, so no reference to the destroyed copy is left when no new
    // die follows.
    curDice.Reset();
    if (dice == nullptr || !rCam) return;
    const Platform::Vector3 local = dice->transform()->localPosition();
    Platform::GameObject* copy = Platform::Instantiate(*dice->gameObject(), rCam->transform());
    // The copy takes over the model's local position, so it is placed relative to the camera as
    // the model is to its own parent.
    copy->transform()->SetLocalPosition(local);
    curDice = copy->GetComponent<EvolveDice>();
    _newDice = true;
}

void MenuWinUnlock::DisplayNewDice(bool b) {
    if (_unlockUI) _unlockUI->SetActive(!b);
    if (_newDiceUI) _newDiceUI->SetActive(b);
    // The camera draws only while its picture is shown.
    if (rCam) rCam->gameObject()->SetActive(b);
    // Cleared for both values: OnNext passes true as the die comes up, and OnGet passes false on
    // the way out.
    _newDice = false;
}

}  // namespace Orvane
