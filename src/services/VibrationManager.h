#pragma once

#include <map>
#include <string>

#include "platform/input/Haptics.h"
#include "platform/scene/Ref.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// Haptic presets, each vibration key throttled for a short game time after it played; only while the configuration
// allows vibration and the player's switch is on.
class VibrationManager : public BaseManager {
public:
    static VibrationManager* Current();

    int ExecutionOrder() const override { return -15; }

    void SoftImpact(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::SoftImpact, delta, key); }
    void LightImpact(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::LightImpact, delta, key); }
    void MediumImpact(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::MediumImpact, delta, key); }
    void HeavyImpact(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::HeavyImpact, delta, key); }
    void RigidImpact(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::RigidImpact, delta, key); }
    void Failure(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::Failure, delta, key); }
    void Selection(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::Selection, delta, key); }
    void Success(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::Success, delta, key); }
    void Warning(float delta, const std::string& key) { Vibrate(Platform::HapticPreset::Warning, delta, key); }
    // Heavy above 0.66, medium above 0.33, light otherwise.
    void SmartImpact(float impact, float delta, const std::string& key);

    bool CanVibrate() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Plays `preset` unless its key (preset name + "-" + key) is still throttled.
    void Vibrate(Platform::HapticPreset preset, float delta, const std::string& key);

    std::map<std::string, float> _vibrations;

    static Platform::Ref<VibrationManager> _current;
};

}  // namespace Orvane::GameShell
