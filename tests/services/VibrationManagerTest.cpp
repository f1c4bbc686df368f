/*
 * Checks when the vibration manager lets a haptic preset through and which preset it picks, by
 * reading the list of presets that Haptics has recorded. That list is static and outlives a test,
 * so starting or restarting the services here ends by clearing it. The calls take a minimum delay
 * and a key, and throttling goes by preset and key together. The last test looks at the rumble
 * table itself, without the manager.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/input/Haptics.h"
#include "services/ServicesFixture.h"
#include "services/VibrationManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::VibrationManager;
using Platform::HapticPreset;
using Platform::Haptics;

class VibrationManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Begin();
    }
    void Begin(const nlohmann::json& overrides = AdServices::Instant()) {
        StartServices(overrides);
        StepFrames(1);
        // Cleared last, after the first frame, so that nothing played during startup counts in a
        // test.
        Haptics::ClearPlayed();
    }
    // Does what Begin does for services that are already running. Overrides passed here replace
    // the Instant() settings; they are not merged with them.
    void Relaunch(const nlohmann::json& overrides = AdServices::Instant()) {
        Restart(overrides);
        StepFrames(1);
        Haptics::ClearPlayed();
    }
    static VibrationManager& Vibration() { return *VibrationManager::Current(); }
};

TEST_F(VibrationManagerTest, AVibrationKeyIsThrottledUntilExactlyItsDeltaHasPassed) {
    struct Case {
        const char* name;
        // A pointer to member lets the table choose which preset the second call plays; the first
        // is a SoftImpact with an empty key in every case.
        void (VibrationManager::*second)(float, const std::string&);
        std::string secondKey;
        float wait;
        bool secondPlays;
    };
    const std::vector<Case> cases = {
        {"same preset and key, same frame", &VibrationManager::SoftImpact, "", 0, false},
        {"same preset and key, just before", &VibrationManager::SoftImpact, "", 0.0999f, false},
        {"same preset and key, exactly the delta", &VibrationManager::SoftImpact, "", 0.1f, true},
        {"same preset, another key", &VibrationManager::SoftImpact, "hand", 0, true},
        {"another preset, same key", &VibrationManager::Warning, "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Vibration().SoftImpact(0.1f, "");
        if (c.wait > 0) scene->Step(c.wait);
        (Vibration().*c.second)(0.1f, c.secondKey);
        // One entry means that the first call played and the second was swallowed.
        EXPECT_EQ(Haptics::played().size(), c.secondPlays ? 2u : 1u);
    }
}

TEST_F(VibrationManagerTest, NothingIsFeltWhileEitherSwitchIsOff) {
    Data()->SetVibration(false);
    // A delay of 0 takes throttling out of play, since zero elapsed time already satisfies it, so
    // an empty list can be put down to the switch.
    Vibration().HeavyImpact(0, "");
    EXPECT_TRUE(Haptics::played().empty());
    Data()->SetVibration(true);
    Vibration().HeavyImpact(0, "");
    EXPECT_EQ(Haptics::played().size(), 1u) << "obeyed at once";

    Relaunch({{"Vibration", false}});
    Vibration().HeavyImpact(0, "");
    EXPECT_TRUE(Haptics::played().empty());
}

TEST_F(VibrationManagerTest, SmartImpactPicksItsStrengthByThresholds) {
    // The values sit on both sides of each limit: heavy begins above 0.66 and no higher than 0.67,
    // medium above 0.33 and no higher than 0.34.
    const std::vector<std::tuple<float, HapticPreset>> cases = {
        {1.0f, HapticPreset::HeavyImpact}, {0.67f, HapticPreset::HeavyImpact}, {0.66f, HapticPreset::MediumImpact},
        {0.34f, HapticPreset::MediumImpact}, {0.33f, HapticPreset::LightImpact}, {0.0f, HapticPreset::LightImpact}};
    for (const auto& [impact, preset] : cases) {
        SCOPED_TRACE(impact);
        Haptics::ClearPlayed();
        // All cases share a key and no time passes between them, so without the delay of 0 the
        // second heavy case, 0.67, would be throttled by the first.
        Vibration().SmartImpact(impact, 0, "k");
        EXPECT_EQ(Haptics::played(), std::vector<HapticPreset>{preset});
    }
}

TEST_F(VibrationManagerTest, EveryPresetRumblesItsOwnWayAndWithoutAGamepadReachesNothing) {
    std::set<std::tuple<int, int, int>> rumbles;
    // Walks the enumeration by number, so it relies on Warning staying the last preset; one added
    // after it would not be visited.
    for (int i = 0; i <= static_cast<int>(HapticPreset::Warning); ++i) {
        const Platform::Rumble rumble = Haptics::RumbleOf(static_cast<HapticPreset>(i));
        EXPECT_GT(rumble.milliseconds, 0u);
        rumbles.insert({rumble.low, rumble.high, static_cast<int>(rumble.milliseconds)});
    }
    // The set drops duplicates, so two presets with the same strengths and duration would leave
    // fewer than nine entries.
    EXPECT_EQ(rumbles.size(), 9u);
    Vibration().Success(0, "");
    EXPECT_FALSE(Haptics::lastReachedGamepad()) << "a run without a window looks for no gamepad";
}

}  // namespace
}  // namespace Orvane::Testing
