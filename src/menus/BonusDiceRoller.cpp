/*
 * Scrolls a row of dice and brings one to rest on the snap point. OnEnable builds the row and
 * schedules the slow-down; Update then moves the dice, lets the speed fall once the slow-down has
 * started, replaces the die that leaves and calls Snap when the speed is down to the threshold.
 * _arrDices is kept in scroll order, and Snap relies on that order to choose its die.
 */
#include "menus/BonusDiceRoller.h"

#include <algorithm>

#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Vector3;

namespace {
DiceDataAsset* PickFrom(const std::vector<Platform::Ref<DiceDataAsset>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(list.size())))].Get();
}
}  // namespace

// Makes the reel reusable: each showing destroys the dice of the last one and clears _isSnapping,
// which would otherwise keep the new row from scrolling.
void BonusDiceRoller::OnEnable() {
    _hasEndRollStarted = false;
    _asStarted = false;
    _isSnapping = false;
    _timerEndRoll = _timeEndRollMax;
    for (Platform::Ref<Dice>& dice : _arrDices) {
        if (dice) Platform::Object::Destroy(dice->gameObject());
        dice.Reset();
    }
    StartRoll();
    InvokeCallback(AUTO_END_ROLL_DELAY, [this] { StartEndRoll(); });
}

void BonusDiceRoller::Start() {
    if (_cam) _cam->targetTexture = _renderTexture;
    _hasEndRollStarted = true;
    _timerEndRoll = _timeEndRollMax;
}

void BonusDiceRoller::StartRoll() {
    GenerateStartDices();
    _asStarted = true;
}

DiceDataAsset* BonusDiceRoller::GetRandomDiceData() const {
    // One roll is compared with both thresholds in turn, so they are not separate odds. With the
    // defaults, 0.2 is legendary, 0.3 rare and 0.5 good, which gives legendary 25%, rare the 10%
    // between 0.25 and 0.35, and good the remaining 65%. The rarity flag is written on the picked
    // asset itself, and GenerateDice reads it to colour the edge.
    const float r = Platform::Random::Value();
    DiceDataAsset* data = nullptr;
    if (r <= _chanceForLegendary) {
        if ((data = PickFrom(_listLegendaryDices)) != nullptr) data->isLegendary = true;
    } else if (r <= _chanceForRare) {
        if ((data = PickFrom(_listRareDices)) != nullptr) data->isRare = true;
    } else if ((data = PickFrom(_listGoodDices)) != nullptr) {
        data->isGood = true;
    }
    if (data == nullptr) Platform::Log::Error("menus", "the bonus reel has an empty rarity list");
    return data;
}

Vector3 BonusDiceRoller::Along() const {
    return (_scrollingAxis == Axis::Y ? Vector3::up() : Vector3::right()) * _spaceBetweenDices;
}

float BonusDiceRoller::ScrollCoordinate(const Dice& dice) const {
    const Vector3 local = dice.transform()->localPosition();
    return _scrollingAxis == Axis::Y ? local.y : local.x;
}

Dice* BonusDiceRoller::GenerateDice(const Vector3& localPosition, DiceDataAsset* data) {
    if (!_prefabDice || !_dicesParent) return nullptr;
    Dice* dice = Platform::Instantiate(*_prefabDice, _dicesParent.Get());
    if (dice == nullptr) return nullptr;
    dice->gameObject()->SetActive(true);
    Platform::Transform* die = dice->transform();
    if (die->childCount() > 0) {
        Platform::Transform* body = die->GetChild(0);
        body->SetLocalScale(body->localScale() + Vector3::one() * 0.3f);
    }
    die->SetLocalPosition(localPosition);
    dice->SetDiceData(data);
    // A full turn ends in the orientation it began with, so the restart does not show, and the
    // linear ease keeps the spin even across it.
    Platform::Tweens::Rotate(die, die->eulerAngles() + Vector3{0, 360, 0}, SPIN_DURATION,
                             Platform::RotateMode::FastBeyond360)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
    // A die without data still takes its place on the reel, only without an edge colour, so the
    // row keeps its spacing.
    if (data == nullptr) return dice;
    if (data->isGood) dice->SetDiceEdgeColor(_colorGood);
    else if (data->isRare) dice->SetDiceEdgeColor(_colorRare);
    else if (data->isLegendary) dice->SetDiceEdgeColor(_colorLegendary);
    return dice;
}

void BonusDiceRoller::GenerateStartDices() {
    const Vector3 start = _diceSpawnPosition ? _diceSpawnPosition->localPosition() : Vector3::zero();
    // Index 0 sits on the spawn position and the others follow against the scroll: with a spacing
    // of 1 on the vertical axis, the offsets are 0, 1 and 2.
    for (int i = 0; i < DiceCount(); ++i)
        _arrDices[static_cast<size_t>(i)] = GenerateDice(start + Along() * static_cast<float>(i), GetRandomDiceData());
}

void BonusDiceRoller::Update() {
    if (!_asStarted) return;
    const float dt = Platform::Time::deltaTime();
    if (_hasEndRollStarted) _timerEndRoll = std::max(0.0f, _timerEndRoll - dt);
    // Until the slow-down starts, left stays 1 and the speed is full. InQuint raises left to the
    // fifth power, so with the default 4 seconds, speed 5 and threshold 4, the snap comes when
    // left is about 0.956, some 0.17 seconds in. A zero duration gives speed 0 instead of a
    // division by zero.
    const float left = _timeEndRollMax > 0 ? _timerEndRoll / _timeEndRollMax : 0;
    _currentSpeed = _speedDices * Platform::Easing::Evaluate(Platform::Ease::InQuint, left);
    if (!_isSnapping) {
        const Vector3 step = (_scrollingAxis == Axis::Y ? Vector3::down() : Vector3::left()) * (_currentSpeed * dt);
        for (const Platform::Ref<Dice>& dice : _arrDices)
            if (dice) dice->transform()->SetPosition(dice->transform()->position() + step);
    }
    // Replacement comes before the snap test, so that Snap counts its indexes after the row has
    // shifted.
    ReplaceLeavingDice();
    if (_hasEndRollStarted && !_isSnapping && _currentSpeed <= _speedThresholdToSnap) Snap();
}

void BonusDiceRoller::ReplaceLeavingDice() {
    const Dice* first = _arrDices[0].Get();
    if (first == nullptr || ScrollCoordinate(*first) > _killZone) return;
    Platform::Object::Destroy(first->gameObject());
    const int last = DiceCount() - 1;
    // Closes the gap at the front, so dice A, B, C become B, C and a new one.
    for (int i = 0; i < last; ++i) _arrDices[static_cast<size_t>(i)] = _arrDices[static_cast<size_t>(i + 1)];
    const Dice* before = _arrDices[static_cast<size_t>(last - 1)].Get();
    // The new die is placed from its neighbour's current position and not from the spawn point, so
    // the spacing holds however far the row has moved past the kill zone. With the neighbour at
    // 0.9 and a spacing of 1, it appears at 1.9.
    const Vector3 from = before != nullptr ? before->transform()->localPosition() : Vector3::zero();
    _arrDices[static_cast<size_t>(last)] = GenerateDice(from + Along(), GetRandomDiceData());
}

void BonusDiceRoller::Snap() {
    _isSnapping = true;
    const Vector3 point = _snapPoint ? _snapPoint->position() : Vector3::zero();
    // The step between dice in world space, against the scroll.
    const Vector3 along = (_scrollingAxis == Axis::Y ? Vector3::up() : Vector3::right()) * _spaceBetweenDices;
    // The die that lands on the snap point is fixed by index: the middle one of the 3 vertical
    // dice, or the third of the 7 horizontal ones, which puts two dice before it and four after.
    const int selected = _scrollingAxis == Axis::Y ? 1 : 2;
    for (int i = 0; i < DiceCount(); ++i)
        SnapTo(i, point + along * static_cast<float>(i - selected), i == selected);
}

void BonusDiceRoller::SnapTo(int index, const Vector3& position, bool selected) {
    Dice* dice = _arrDices[static_cast<size_t>(index)].Get();
    if (dice == nullptr) return;
    Platform::Tween move = Platform::Tweens::Move(dice->transform(), position, SNAP_DURATION);
    // Only the selected die carries the completion callback, so one snap raises OnRollFinished at
    // most once.
    if (!selected) return;
    Platform::Ref<Dice> chosen = dice;
    const bool horizontal = _scrollingAxis == Axis::X;
    move.OnComplete([this, chosen, horizontal] {
        // The die can be destroyed during the short move, for instance when the reel is enabled
        // again; no result is reported then.
        if (!chosen) return;
        OnRollFinished.Raise(chosen->Data());
        if (!horizontal) return;
        Platform::Transform* die = chosen->transform();
        Platform::Tweens::Scale(die, 1.5f, 0.15f).OnComplete([die] { Platform::Tweens::Scale(die, 1.3f, 0.1f); });
    });
}

}  // namespace Orvane
