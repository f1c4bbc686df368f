#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Orvane {

class BonusDiceRoller;
class DiceDataAsset;

// The reel's face on the menu: a tap stops it, and once it has stopped the claim button and an animated label
// naming the die's rarity appear.
class UI_BonusDiceRoller : public NQBehaviour {
public:
    static constexpr const char* GOOD = "Good";
    static constexpr const char* RARE = "Rare";
    static constexpr const char* LEGENDARY = "Legendary";

    Platform::Ref<BonusDiceRoller> _bonusDiceRoller;
    Platform::Ref<Platform::GameObject> _buttonClaim;
    Platform::Ref<Platform::Text> _textRarity;

    DiceDataAsset* SelectedData() const { return _selectedData.Get(); }
    bool HasBeenClicked() const { return _hasBeenClicked; }

    // The tap on the reel: only the first one since the reel was shown counts.
    void OnClick();
    void OnDiceRollEnd(DiceDataAsset* data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FeedbackTextRarity(const DiceDataAsset& data);

    Platform::Ref<DiceDataAsset> _selectedData;
    bool _hasBeenClicked = false;
};

}  // namespace Orvane
