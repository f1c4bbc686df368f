/*
 * Turns one tap into a stopped reel and a claimable die. OnEnable resets the tap and the
 * selection, OnClick asks the reel to end its roll, and the reel reports back through
 * OnRollFinished. Only then does OnDiceRollEnd store the die, show the claim button and animate
 * the rarity label.
 */
#include "menus/UI_BonusDiceRoller.h"

#include "dice/DiceDataAsset.h"
#include "menus/BonusDiceRoller.h"
#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Vector3;

namespace {
// The intensities multiply the label's scale and wobble angles, so rarer dice move more.
struct RarityLook {
    const char* text;  // none: the label keeps its text and colour
    Platform::Color color;
    float scaleIntensity;
    float rotationIntensity;
};

// The flags are tested in order, so the first one set wins. Without a roller to supply colours,
// the label turns white.
RarityLook LookOf(const DiceDataAsset& data, const BonusDiceRoller* roller) {
    const Platform::Color white = Platform::Color::white();
    if (data.isGood) return {UI_BonusDiceRoller::GOOD, roller ? roller->ColorGood() : white, 1, 0.25f};
    if (data.isRare) return {UI_BonusDiceRoller::RARE, roller ? roller->ColorRare() : white, 1.2f, 0.6f};
    if (data.isLegendary) return {UI_BonusDiceRoller::LEGENDARY, roller ? roller->ColorLegendary() : white, 1.5f, 1};
    // A die with no flag set gets normal scale and, with rotation intensity 0, no visible wobble.
    return {nullptr, white, 1, 0};
}

constexpr float WOBBLE_STEP = 0.1f;
// Degrees, one per step. The closing 0 leaves the label upright.
constexpr float WOBBLE_ANGLES[] = {25, -25, 10, -10, 0};
}  // namespace

void UI_BonusDiceRoller::Awake() {
    NQBehaviour::Awake();
    if (_bonusDiceRoller) _bonusDiceRoller->OnRollFinished.Add(this, &UI_BonusDiceRoller::OnDiceRollEnd);
}

void UI_BonusDiceRoller::OnEnable() {
    _hasBeenClicked = false;
    // Clears the die of the previous showing, so SelectedData stays null until this reel stops.
    _selectedData.Reset();
    if (_buttonClaim) _buttonClaim->SetActive(false);
    if (_bonusDiceRoller) _bonusDiceRoller->gameObject()->SetActive(true);
}

void UI_BonusDiceRoller::OnDisable() {
    if (_bonusDiceRoller) _bonusDiceRoller->gameObject()->SetActive(false);
    if (_textRarity) _textRarity->gameObject()->SetActive(false);
}

void UI_BonusDiceRoller::OnClick() {
    if (_hasBeenClicked) return;
    _hasBeenClicked = true;
    Platform::Transform* self = transform();
    Platform::Tweens::Kill(self);
    Platform::Tweens::NewSequence(self)
        .Append(Platform::Tweens::Scale(self, 0.8f, 0.1f))
        .Append(Platform::Tweens::Scale(self, 1.1f, 0.08f))
        .Append(Platform::Tweens::Scale(self, 1, 0.1f));
    // The claim button is not shown yet: it waits for OnDiceRollEnd.
    if (_bonusDiceRoller) _bonusDiceRoller->StartEndRoll();
}

void UI_BonusDiceRoller::OnDiceRollEnd(DiceDataAsset* data) {
    if (data == nullptr) {
        Platform::Log::Error("menus", "Data is null wtf");
        // The claim button stays hidden, as OnEnable left it.
        return;
    }
    _selectedData = data;
    if (_buttonClaim) _buttonClaim->SetActive(true);
    FeedbackTextRarity(*data);
}

void UI_BonusDiceRoller::FeedbackTextRarity(const DiceDataAsset& data) {
    if (!_textRarity) return;
    Platform::Text* label = _textRarity.Get();
    label->gameObject()->SetActive(true);
    const RarityLook look = LookOf(data, _bonusDiceRoller.Get());
    if (look.text != nullptr) {
        label->SetText(look.text);
        label->color = look.color;
    }
    Platform::Transform* rect = label->transform();
    // Both sequences below are tied to this transform, so one kill ends a scale and a wobble still
    // running from before.
    Platform::Tweens::Kill(rect);
    rect->SetLocalScale(Vector3::zero());
    rect->SetLocalEulerAngles(Vector3::zero());
    // A legendary die pops to 1.4 * 1.5 = 2.1 and settles at 1.5.
    Platform::Tweens::NewSequence(rect)
        .Append(Platform::Tweens::Scale(rect, 1.4f * look.scaleIntensity, 0.2f))
        .Append(Platform::Tweens::Scale(rect, look.scaleIntensity, 0.1f));
    // A second sequence, so the wobble plays alongside the scaling. For a rare die the angles are
    // 15, -15, 6, -6 and 0, over half a second.
    Platform::Sequence wobble = Platform::Tweens::NewSequence(rect);
    for (float angle : WOBBLE_ANGLES)
        wobble.Append(Platform::Tweens::LocalRotate(rect, Vector3{0, 0, angle * look.rotationIntensity}, WOBBLE_STEP));
}

}  // namespace Orvane
