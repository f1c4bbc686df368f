#include "menus/BonusMenu.h"

#include "menus/BonusModule.h"
#include "menus/MenuActions.h"
#include "platform/scene/Scene.h"
#include "services/AdsManager.h"

namespace Orvane {

void BonusMenu::Start() { MenuActions::Wire(bNoThanks, this, &BonusMenu::OnNoThanks, "bNoThanks"); }

void BonusMenu::Display() {
    AMenu::Display();
    SetupUI();
    _bonusBtn.clear();
    if (!_content) return;
    for (BonusButton* button : _content->gameObject()->GetComponentsInChildren<BonusButton>(false))
        _bonusBtn.emplace_back(button);
}

void BonusMenu::Hide() {
    AMenu::Hide();
    if (!_content) return;
    // Out of sight at once: the destruction itself waits for the end of the frame, and a Display in the same frame
    // must not count these buttons.
    for (int i = 0; i < _content->childCount(); ++i) {
        Platform::GameObject* child = _content->GetChild(i)->gameObject();
        child->SetActive(false);
        Platform::Object::Destroy(child);
    }
    _bonusBtn.clear();
}

void BonusMenu::SetupUI() { BonusModule::Reset(); }

BonusButton* BonusMenu::AddBonusBtn(Bonus* bonus) {
    if (!_pfBonusButton || !_content) return nullptr;
    BonusButton* button = Platform::Instantiate(*_pfBonusButton, _content.Get());
    if (button == nullptr) return nullptr;
    button->gameObject()->SetActive(true);
    button->SetData(bonus);
    button->SetupUI();
    return button;
}

void BonusMenu::OnNoThanks() {
    Platform::Ref<BonusMenu> self = this;
    GameShell::AdsManager::RequestInterstitial([self] {
        if (self) self->Hide();
    });
}

}  // namespace Orvane
