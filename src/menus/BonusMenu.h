#pragma once

#include <vector>

#include "core/AMenu.h"
#include "menus/BonusButton.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// A menu offering bonuses, one button each under its content, with a no-thanks that leaves through an interstitial.
class BonusMenu : public AMenu {
public:
    Platform::Ref<Platform::Button> bNoThanks;
    Platform::Ref<Platform::Transform> _content;
    Platform::Ref<BonusButton> _pfBonusButton;

    const std::vector<Platform::Ref<BonusButton>>& bonusBtn() const { return _bonusBtn; }

    void Display() override;
    void Hide() override;
    virtual void SetupUI();
    BonusButton* AddBonusBtn(Bonus* bonus);

protected:
    void Start() override;

private:
    void OnNoThanks();

    std::vector<Platform::Ref<BonusButton>> _bonusBtn;
};

}  // namespace Orvane
