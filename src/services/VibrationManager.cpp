/*
 * Turns preset requests into haptic calls, filtered by the settings and by a deadline per key in
 * _vibrations. The impact methods funnel into Vibrate, where a blocked request is dropped, not
 * delayed.
 */
#include "services/VibrationManager.h"

#include "platform/time/Time.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<VibrationManager> VibrationManager::_current;

VibrationManager* VibrationManager::Current() { return _current.Get(); }

void VibrationManager::Awake() {
    if (Root() != nullptr) _current = this;
}

void VibrationManager::OnDestroy() {
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

bool VibrationManager::CanVibrate() const {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    return root != nullptr && root->config().Vibration && data != nullptr && data->GetVibration();
}

void VibrationManager::SmartImpact(float impact, float delta, const std::string& key) {
    // Both limits are exclusive: 0.66f itself gives a medium impact and 0.33f a light one.
    if (impact > 0.66f) HeavyImpact(delta, key);
    else if (impact > 0.33f) MediumImpact(delta, key);
    else LightImpact(delta, key);
}

void VibrationManager::Vibrate(Platform::HapticPreset preset, float delta, const std::string& key) {
    if (!CanVibrate()) return;
    const std::string vibrationKey = std::string(Platform::Haptics::NameOf(preset)) + "-" + key;
    const float now = Platform::Time::time();
    const auto found = _vibrations.find(vibrationKey);
    if (found != _vibrations.end() && found->second > now) return;
    // Stores the end of the quiet time: played at 10 with delta 0.5, the key is refused until 10.5
    // and plays again at exactly 10.5. A refused request does not extend it.
    _vibrations[vibrationKey] = now + delta;
    Platform::Haptics::Play(preset);
}

}  // namespace Orvane::GameShell
