#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class Dice;
class DiceDataAsset;

// The bonus-dice reel: a small scene of spinning dice seen by its own camera, which draws into a render texture the
// menu shows. Dice scroll past at full speed; once the slow-down starts the speed eases out, and when it is low enough
// the reel snaps with one die on the snap point and reports that die's data.
class BonusDiceRoller : public NQBehaviour {
public:
    enum class Axis : uint8_t { X = 0, Y = 1 };
    static constexpr int MAX_DICES = 7;
    static constexpr int VERTICAL_DICES = 3;
    static constexpr float SNAP_DURATION = 0.1f;
    static constexpr float SPIN_DURATION = 4;
    // The slow-down starts by itself this long after the reel is shown.
    static constexpr float AUTO_END_ROLL_DELAY = 1;

    float _spaceBetweenDices = 1;
    float _speedDices = 5;
    float _killZone = -2;
    float _timeEndRollMax = 4;
    float _speedThresholdToSnap = 4;
    Axis _scrollingAxis = Axis::Y;
    std::vector<Platform::Ref<DiceDataAsset>> _listGoodDices;
    std::vector<Platform::Ref<DiceDataAsset>> _listRareDices;
    std::vector<Platform::Ref<DiceDataAsset>> _listLegendaryDices;
    float _chanceForRare = 0.35f;
    float _chanceForLegendary = 0.25f;
    Platform::Color _colorGood = Platform::Color::white();
    Platform::Color _colorRare = Platform::Color::white();
    Platform::Color _colorLegendary = Platform::Color::white();
    Platform::Ref<Platform::Camera> _cam;
    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    Platform::Ref<Platform::Transform> _dicesParent;
    Platform::Ref<Platform::Transform> _diceSpawnPosition;
    Platform::Ref<Platform::Transform> _snapPoint;
    Platform::Ref<Dice> _prefabDice;

    // Raised once per roll with the data of the die that came to rest on the snap point.
    Platform::Event<DiceDataAsset*> OnRollFinished;

    const Platform::Color& ColorGood() const { return _colorGood; }
    const Platform::Color& ColorRare() const { return _colorRare; }
    const Platform::Color& ColorLegendary() const { return _colorLegendary; }
    bool HasEndRollStarted() const { return _hasEndRollStarted; }
    bool IsSnapping() const { return _isSnapping; }
    float CurrentSpeed() const { return _currentSpeed; }
    // The dice on the reel, index 0 next to leave; unused entries are empty.
    const std::array<Platform::Ref<Dice>, MAX_DICES>& Dices() const { return _arrDices; }

    void StartRoll();
    void StartEndRoll() { _hasEndRollStarted = true; }
    // A die of a random rarity (flagged as such) from the lists; none when the drawn list is empty.
    DiceDataAsset* GetRandomDiceData() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    int DiceCount() const { return _scrollingAxis == Axis::Y ? VERTICAL_DICES : MAX_DICES; }
    Platform::Vector3 Along() const;  // local step from one die to the next, against the scroll
    float ScrollCoordinate(const Dice& dice) const;
    Dice* GenerateDice(const Platform::Vector3& localPosition, DiceDataAsset* data);
    void GenerateStartDices();
    void ReplaceLeavingDice();
    void Snap();
    void SnapTo(int index, const Platform::Vector3& position, bool selected);

    std::array<Platform::Ref<Dice>, MAX_DICES> _arrDices;
    bool _asStarted = false;
    bool _isSnapping = false;
    bool _hasEndRollStarted = false;
    float _timerEndRoll = 0;
    float _currentSpeed = 0;
};

}  // namespace Orvane
