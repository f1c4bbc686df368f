/*
 * Makes dice as copies of a reserve die, holds them and throws them into the arena. The player's
 * hand stacks its copies in _arrDices, the first of them also being _holdDice, while other hands
 * hold a single die. A clock tick fetches a new die, and a throw stops the clock for a while
 * before setting it again. Fetches, throws and the clock's return run as delayed steps through
 * Schedule, so that going back to Home can cancel them. An optional bonus die has its own reserve,
 * sits behind the stack and leaves with aimed throws.
 */
#include "dice/Hand.h"

#include <algorithm>
#include <string>

#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/Dice.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

Hand::Hand(const Hand& other) = default;

using Platform::Vector3;

namespace {
constexpr float BONUS_DICE_SCALE = 0.75f;

void RotateRandomly(Dice& dice) {
    const float angle = Hand::RANDOM_ROT[static_cast<size_t>(Platform::Random::Range(0, 3))];
    Platform::Transform* t = dice.transform();
    // Multiplying on the right turns the die about its own forward axis, on top of the rotation it
    // already has.
    t->SetLocalRotation(t->localRotation() * Platform::Quaternion::AngleAxis(angle, Vector3::forward()));
}

void DestroyDice(Platform::Ref<Dice>& dice) {
    if (dice) Platform::Object::Destroy(dice->gameObject());
    dice.Reset();
}

// A die in hand is held up in front of the camera, far above the arena: its shadow would fall on the floor as a
// stray blot nowhere near it. It casts again once it is thrown.
void CastShadows(Dice& dice, bool cast) {
    // Passing true takes in inactive renderers as well: a new copy comes here before it is
    // activated.
    for (Platform::Renderer* renderer : dice.gameObject()->GetComponentsInChildren<Platform::Renderer>(true))
        renderer->castShadows = cast;
}

// Thrown dice belong to the arena from then on, so the next map reset clears them.
void ReleaseToMap(Dice& dice) {
    Map* map = NQBehaviour::GAME ? NQBehaviour::GAME->map() : nullptr;
    dice.transform()->SetParent(map != nullptr ? map->transform() : nullptr, true);
    CastShadows(dice, true);
}
}  // namespace

void Hand::SetReserveDice(Dice* dice) { _reserveDice = dice; }

float Hand::ClockTimeRemaining() const { return _clock ? _clock->timeRemaining() : 0; }

void Hand::Awake() {
    NQBehaviour::Awake();
    // Pose and parent are kept because this reserve may be replaced: ChangeDice and SetDiceBonus
    // put their new templates in the same place.
    if (_reserveDice) {
        _diceTransform = TransformData(*_reserveDice->transform());
        _diceParent = _reserveDice->transform()->parent();
    }
    _animator = GetComponent<Platform::Animator>();
    _dicer = gameObject()->GetComponentInParent<Dicer>();
    _clock = GetComponent<Clock>();
    if (_clock) _clock->OnTick.Add(this, &Hand::OnClockTick);
    if (GAME) GAME->onStateChange().Add(this, &Hand::OnStateChange);
    // Needs _dicer from above, and is decided once: the player and its character must be known by
    // now for the feedback to play.
    if (IsPlayerHand()) OnAddDiceStack.Add(this, &Hand::PlayArrivalFeedback);
}

void Hand::Start() {
    if (_reserveDice) _reserveDice->gameObject()->SetActive(false);
    GenerateDice();
    if (_holdDice) RotateRandomly(*_holdDice);
}

void Hand::OnDestroy() {
    NQBehaviour::OnDestroy();
    // The clock shares this object and OnAddDiceStack is the hand's own; the game's event could
    // still call a destroyed hand.
    if (GAME) GAME->onStateChange().Remove(this, &Hand::OnStateChange);
}

bool Hand::IsPlayerHand() const {
    const Player* player = PLAYER.Get();
    return _dicer && player != nullptr && player->character && _dicer == player->character.Get();
}

void Hand::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}

// Handles that have already fired are dropped first, so the list holds just the steps
// CancelPending can still stop.
void Hand::Schedule(float delay, std::function<void()> step) {
    auto& handles = _pending.handles;
    handles.erase(std::remove_if(handles.begin(), handles.end(),
                                 [](const Platform::TimerHandle& handle) { return !handle.IsActive(); }),
                  handles.end());
    handles.push_back(InvokeCallback(delay, std::move(step)));
}

void Hand::CancelPending() {
    for (Platform::TimerHandle& handle : _pending.handles) handle.Cancel();
    _pending.handles.clear();
}

void Hand::OnStateChange(Game::States state) {
    if (state != Game::States::Home) return;
    // Comes before the new dice are made: a throw still pending from the last game would otherwise
    // send them off.
    CancelPending();
    if (!IsPlayerHand()) {
        GenerateDice();
        return;
    }
    ClearDiceStack();
    AddDice(DiceFeedbackType::DEFAULT);
    if (_clock) _clock->SetTime(0, true);
}

void Hand::OnClockTick() {
    if (!IsPlayerHand()) {
        FetchNewDice();
        return;
    }
    // The player gets one die from the clock per throw. The first tick raises the counter from 0
    // to 1, and later ticks do nothing until a throw or a cleared stack sets it back to 0.
    if (_nbNaturallyGeneratedDices == 0 && _nbDicesStacked < DICE_STACK_MAX) {
        FetchNewDice();
        ++_nbNaturallyGeneratedDices;
    }
}

void Hand::FetchNewDice() {
    if (_holdDice && _nbDicesStacked >= DICE_STACK_MAX) return;
    Trigger("Fetch");
    if (_clock) _clock->Stop(true);
    Schedule(FETCH_DELAY, [this] {
        // GenerateDice would clear the player's stack down to one die, so the player's hand adds
        // to it instead. The bonus die is remade last, as its place depends on the new count.
        if (IsPlayerHand())
            AddDice(DiceFeedbackType::DEFAULT);
        else
            GenerateDice();
        if (_reserveBonusDice) GenerateDiceBonus();
    });
}

Dice* Hand::GenerateDice() {
    if (IsPlayerHand()) {
        ClearDiceStack();
        return AddDice(DiceFeedbackType::DEFAULT);
    }
    DestroyDice(_holdDice);
    _holdDice = InstanciateDice();
    return _holdDice.Get();
}

Dice* Hand::InstanciateDice() {
    if (!_reserveDice) return nullptr;
    Dice* dice = Platform::Instantiate(*_reserveDice, _diceParent.Get());
    if (dice == nullptr) return nullptr;
    CastShadows(*dice, false);
    RotateRandomly(*dice);
    dice->gameObject()->SetActive(true);
    // SetOwner may evolve the die at once, so it follows the activation: EvolveDice repaints
    // active renderers.
    dice->SetOwner(_dicer.Get());
    return dice;
}

Dice* Hand::AddDice(DiceFeedbackType feedbackType) {
    // A full stack gives null and raises no event, so callers must check the result.
    if (_nbDicesStacked >= DICE_STACK_MAX) {
        Platform::Log::Info("dice", gameObject()->name() + " - Cant add new Dice, we are full ! " +
                                        (_dicer ? _dicer->gameObject()->name() : std::string()));
        return nullptr;
    }
    Dice* dice = InstanciateDice();
    if (dice == nullptr) return nullptr;
    dice->gameObject()->SetName(dice->gameObject()->name() + " " + std::to_string(_nbDicesStacked));
    // The first die keeps the reserve's place and becomes _holdDice. With one die stacked, the
    // next goes to position 1 and slot 1, the count becomes 2, and the bonus die moves back to
    // position 2.
    if (_nbDicesStacked > 0)
        dice->transform()->SetPosition(StackPosition(_nbDicesStacked));
    else
        _holdDice = dice;
    _arrDices[static_cast<size_t>(_nbDicesStacked)] = dice;
    ++_nbDicesStacked;
    OnAddDiceStack.Raise(dice, feedbackType);
    if (_holdBonusDice) _holdBonusDice->transform()->SetPosition(StackPosition(_nbDicesStacked));
    if (_nbDicesStacked >= DICE_STACK_MAX && _clock) _clock->Stop(true);
    Platform::Log::Debug("dice", "Added dice (nb dices = " + std::to_string(_nbDicesStacked) + ")");
    return dice;
}

void Hand::ClearDiceStack() {
    for (Platform::Ref<Dice>& slot : _arrDices) DestroyDice(slot);
    _nbNaturallyGeneratedDices = 0;
    _nbDicesStacked = 0;
    OnClearStack.Raise();
}

Vector3 Hand::StackPosition(int index) const {
    if (!_reserveDice) {
        Platform::Log::Error("dice", "this._reserveDice == null");
        return Vector3::zero();
    }
    const Platform::Transform* reserve = _reserveDice->transform();
    // Each index lies one spacing further behind the reserve. With a spacing of 0.5, index 0 is
    // the reserve's own position and index 2 is 1.0 behind it.
    return reserve->position() + reserve->forward() * (-_spaceBetweenDices * static_cast<float>(index));
}

Vector3 Hand::GetNextDicePosition() const { return StackPosition(_nbDicesStacked); }

// Works only while the game is playing, and leaves the bonus die and OnThrow alone, unlike
// ThrowAimed.
void Hand::ThrowDice(float XOffset) {
    if (!GAME || GAME->state() != Game::States::Playing || !_holdDice) return;
    Trigger("Throw");
    Schedule(THROW_DELAY, [this, XOffset] {
        const Platform::Transform* aim = _dicer ? _dicer->transform() : transform();
        // The offset runs along the world's X axis, not the thrower's right: forward (0, 0, 1)
        // with an offset of 0.5 gives (0.5, 0, 1).
        const Vector3 dir = aim->forward() + Vector3(XOffset, 0, 0);
        if (IsPlayerHand()) {
            ThrowStack(dir);
        } else if (_holdDice) {
            ReleaseToMap(*_holdDice);
            _holdDice->Throw(dir);
            // The hand lets go of the die, or the next GenerateDice would destroy it in flight.
            _holdDice.Reset();
        }
    });
    FreezeCooldown();
}

void Hand::ThrowDicePreview(const Vector3& force) {
    ThrowAimed(force, IsPlayerHand() ? PLAYER_THROW_DELAY : THROW_DELAY, false);
}

void Hand::ThrowDicePreviewAB() { ThrowAimed(AB_THROW_FORCE, THROW_DELAY, true); }

void Hand::ThrowAimed(const Vector3& force, float delay, bool alongCharacter) {
    if (!_holdDice) return;
    OnThrow.Raise();
    Trigger("Throw");
    // The held die is tested again when the step runs, since it may be gone after the delay.
    // `alongCharacter` picks the force's frame for a single held die; the stack and the bonus die
    // use ThrowPreview.
    Schedule(delay, [this, force, alongCharacter] {
        if (IsPlayerHand()) {
            ThrowStackPreview(force);
        } else if (_holdDice) {
            ReleaseToMap(*_holdDice);
            if (alongCharacter)
                _holdDice->ThrowPreviewAB(force);
            else
                _holdDice->ThrowPreview(force);
            _holdDice.Reset();
        }
        if (_holdBonusDice) {
            ReleaseToMap(*_holdBonusDice);
            _holdBonusDice->ThrowPreview(force);
            _holdBonusDice.Reset();
        }
    });
    FreezeCooldown();
}

void Hand::ThrowStack(const Vector3& dir) {
    for (int i = 0; i < _nbDicesStacked; ++i) {
        if (Dice* dice = _arrDices[static_cast<size_t>(i)].Get()) {
            ReleaseToMap(*dice);
            dice->Throw(dir);
        }
    }
    // With both counters at zero, OnClockTick may fetch again and the next die starts a new stack.
    _nbNaturallyGeneratedDices = 0;
    _nbDicesStacked = 0;
}

void Hand::ThrowStackPreview(const Vector3& force) {
    for (int i = 0; i < _nbDicesStacked; ++i) {
        if (Dice* dice = _arrDices[static_cast<size_t>(i)].Get()) {
            ReleaseToMap(*dice);
            dice->ThrowPreview(force);
        }
    }
    _nbNaturallyGeneratedDices = 0;
    _nbDicesStacked = 0;
}

void Hand::FreezeCooldown() {
    if (!_clock) return;
    _clock->Stop();
    // Runs through Schedule, so a return to Home within FREEZE_TIME also drops this clock setting.
    Schedule(FREEZE_TIME, [this] {
        if (_clock) _clock->SetTime(_currentFetch_cooldown);
    });
}

void Hand::GenerateDiceBonus() {
    if (!_reserveBonusDice) return;
    DestroyDice(_holdBonusDice);
    Dice* dice = Platform::Instantiate(*_reserveBonusDice, _diceParent.Get());
    if (dice == nullptr) return;
    CastShadows(*dice, false);
    // With one die stacked, the bonus die goes to position 1, or to position 2 while
    // _isBonusDiceTraveling is set, leaving one place free in front.
    dice->transform()->SetPosition(_isBonusDiceTraveling ? StackPosition(_nbDicesStacked + 1) : GetNextDicePosition());
    RotateRandomly(*dice);
    dice->gameObject()->SetActive(true);
    dice->SetOwner(_dicer.Get());
    _holdBonusDice = dice;
}

void Hand::SetDiceBonus(DiceDataAsset* data) {
    // Null takes the bonus away, template and held die alike.
    if (data == nullptr) {
        DestroyDice(_reserveBonusDice);
        DestroyDice(_holdBonusDice);
        return;
    }
    if (_reserveBonusDice) {
        Platform::Log::Info("dice", "Destroy _reserveBonusDice ");
        DestroyDice(_reserveBonusDice);
    }
    const Player* player = PLAYER.Get();
    const Character* character = player != nullptr ? player->character.Get() : nullptr;
    const Dice* prefab = character != nullptr ? character->PrefabD6Monster() : nullptr;
    if (prefab == nullptr) return;
    Dice* bonus = Platform::Instantiate(*prefab, _diceParent.Get());
    if (bonus == nullptr) return;
    bonus->gameObject()->SetName("DiceBonus");
    _diceTransform.ApplyTo(*bonus->transform());
    // Held copies take this scale from the template: a local scale of 2 becomes 1.5.
    bonus->transform()->SetLocalScale(bonus->transform()->localScale() * BONUS_DICE_SCALE);
    bonus->SetDiceData(data);
    bonus->gameObject()->SetActive(false);
    _reserveBonusDice = bonus;
    GenerateDiceBonus();
}

void Hand::CopyDice(const Hand& hand) {
    if (_reserveDice && hand._reserveDice) _reserveDice->CopyDice(*hand._reserveDice);
    // Dice already in hand are separate copies and keep their old faces, so they are made anew.
    // The player's stack drops to one die.
    GenerateDice();
}

void Hand::UpdateDice(const std::vector<Platform::Sprite*>& sprites) {
    if (_reserveDice) _reserveDice->UpdateFaces(sprites);
    GenerateDice();
}

void Hand::ChangeDice(Dice* newDicePrefab, int) {
    // A missing template keeps the dice the hand has rather than leaving it with none.
    if (newDicePrefab == nullptr) return;
    Dice* reserve = Platform::Instantiate(*newDicePrefab, _diceParent.Get());
    if (reserve == nullptr) return;
    // The old reserve goes only once the new one exists, so a failed copy leaves the hand as it
    // was.
    DestroyDice(_reserveDice);
    _diceTransform.ApplyTo(*reserve->transform());
    reserve->gameObject()->SetActive(false);
    _reserveDice = reserve;
    if (IsPlayerHand()) {
        ClearDiceStack();
        AddDice(DiceFeedbackType::DEFAULT);
    } else {
        GenerateDice();
    }
}

void Hand::PlayArrivalFeedback(Dice* dice, DiceFeedbackType feedbackType) {
    if (dice == nullptr) return;
    Platform::Transform* t = dice->transform();
    // Read before the bonus shrink, as the last step must end on the true scale. The bounce lasts
    // 0.1 + 0.15 + 0.15 = 0.4; a bonus die first rests at 0.7 of its size for another 0.1.
    const Vector3 s = t->localScale();
    Platform::Sequence sequence = Platform::Tweens::NewSequence(t);
    if (feedbackType == DiceFeedbackType::BONUS) {
        t->SetLocalScale(s * 0.7f);
        sequence.Append(Platform::Tweens::Scale(t, s * 0.7f, 0.1f));
    }
    sequence.Append(Platform::Tweens::Scale(t, s * 1.2f, 0.1f))
        .Append(Platform::Tweens::Scale(t, s * 0.8f, 0.15f))
        .Append(Platform::Tweens::Scale(t, s, 0.15f));
}

}  // namespace Orvane
