#pragma once

#include "core/NQBehaviour.h"
#include "menus/Bonus.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// One bonus offered in a bonus menu: its name and icon, and a button that stays clickable while the bonus is not
// running.
class BonusButton : public NQBehaviour {
public:
    Platform::Ref<Platform::Button> bActivate;
    Platform::Ref<Platform::Text> tName;
    Platform::Ref<Platform::Image> iIcon;
    // What the bonus does, in the player's language ("BONUS_DESC_" + key); optional.
    Platform::Ref<Platform::Text> tDescription;
    static constexpr const char* DESCRIPTION_PREFIX = "BONUS_DESC_";

    Bonus* data() const { return _data.Get(); }
    void SetData(Bonus* bonus) { _data = bonus; }

    void Setup(Bonus* bonus);
    virtual void SetupUI();
    virtual void UpdateUI();
    void UnlockBonus(int persistence);

private:
    Platform::Ref<Bonus> _data;
};

}  // namespace Orvane
