/*
 * Checks the stored player data: its defaults, the keys it is written under, the switches and the
 * milestone events. The tests write through the data manager and read the preferences directly, or
 * the other way round, so the stored format is fixed as well as the behaviour. Milestones are
 * followed to the attribution and analytics services, which must be running before the counts go
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/ADataManager.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

class NQDataManagerTest : public ServicesFixture {
protected:
    // Starts the services without stepping a frame, which is why the first test still reads a
    // launch count of 0.
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
    }
    // Names in the order of sending, so a comparison with a list checks order, repeats and extra
    // events together.
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> names;
        for (const auto& entry : Mmp()->sentEvents().entries()) names.push_back(entry.name);
        return names;
    }
};

TEST_F(NQDataManagerTest, AFreshInstallationReadsTheDefaultsAndRecordsItsFirstLaunchTime) {
    GameShell::NQDataManager& data = *Data();
    EXPECT_EQ(data.GetPlayerLaunchCount(), 0) << "counted when the root first starts";
    EXPECT_EQ(data.GetPlayerGameCount(), 0);
    EXPECT_TRUE(data.GetSoundEffect());
    EXPECT_TRUE(data.GetSoundMusic());
    EXPECT_TRUE(data.GetVibration());
    EXPECT_TRUE(data.GetGdprAds());
    EXPECT_TRUE(data.GetGdprAnalytics());
    EXPECT_EQ(data.GetLanguage(), "EN") << "the language service stores the system's language (the tests' C locale)";
    EXPECT_FALSE(data.HasPlayerSample());
    EXPECT_EQ(data.GetAdvertisingId(), "");
    EXPECT_TRUE(data.GetDuskFenRevenue().empty());
    EXPECT_LE(data.GetDiffTimestamp(), 1);
    // A tolerance of 1 allows the clock to tick over between the launch and this check.
    EXPECT_NEAR(Platform::Preferences::Shared().GetInt("TIMESTAMP1", 0), GameShell::NQDataManager::GetTimestamp(), 1);
}

// Pins the format of data already on players' devices: "LANGUAGE" is stored as "LANGUAGE1", and an
// event name goes between "MMP_EVENT_" and the final 1. Changing a key would make existing entries
// unreadable.
TEST_F(NQDataManagerTest, EntriesAreStoredUnderTheirKeyFollowedByOne) {
    Platform::Preferences& prefs = Platform::Preferences::Shared();
    Data()->SetLanguage("FR");
    EXPECT_EQ(prefs.GetString("LANGUAGE1"), "FR");
    Data()->SetMmpEventSent("10_interstitials_watched", true);
    EXPECT_EQ(prefs.GetInt("MMP_EVENT_10_interstitials_watched1", 0), 1);
    Data()->IncrementPlayerGameCount();
    EXPECT_EQ(prefs.GetInt("NQ_PLAYER_GAME_COUNT1", 0), 1);
    Data()->SetDuskFenRevenue({{"BANNERHouseFR", 0.00005}});
    // The map is stored as JSON text, where 0.00005 is written in its short form, 5e-05.
    EXPECT_EQ(prefs.GetString("DUSKFEN_REVENUE1"), R"({"BANNERHouseFR":5e-05})");
}

TEST_F(NQDataManagerTest, SwitchesReadOnlyOneAsOnAndToggleFromWhatTheyRead) {
    struct Case {
        const char* key;
        bool (GameShell::NQDataManager::*get)() const;
        void (GameShell::NQDataManager::*toggle)();
    };
    // Pointers to the getter and the toggle let the three switches share one body. Each starts on
    // by default, so the first toggle must turn it off.
    for (const Case& c : {Case{"SOUNDEFFECT", &GameShell::NQDataManager::GetSoundEffect,
                               &GameShell::NQDataManager::ToggleSoundEffect},
                          Case{"SOUNDMUSIC", &GameShell::NQDataManager::GetSoundMusic,
                               &GameShell::NQDataManager::ToggleSoundMusic},
                          Case{"VIBRATION", &GameShell::NQDataManager::GetVibration,
                               &GameShell::NQDataManager::ToggleVibration}}) {
        SCOPED_TRACE(c.key);
        GameShell::NQDataManager& data = *Data();
        (data.*c.toggle)();
        EXPECT_FALSE((data.*c.get)());
        (data.*c.toggle)();
        EXPECT_TRUE((data.*c.get)());
        // Written past the toggles to get a value they do not produce. Since 2 reads as off, the
        // next toggle stores 1; flipping the raw number instead would not give that result.
        ADataManager::SetInt(c.key, 2);
        EXPECT_FALSE((data.*c.get)()) << "a stored 2 reads as off";
        (data.*c.toggle)();
        EXPECT_EQ(ADataManager::GetInt(c.key), 1);
    }
}

TEST_F(NQDataManagerTest, EachMilestoneGoesOutOnceToAttributionAndAnalyticsAndOtherCountsSendNothing) {
    StepFrames(1);  // the attribution services start with the advertisement service
    // The interstitial count runs to 21, one past the milestone at 20, and shows that the numbers
    // between and after 10, 15 and 20 send nothing. The rewarded count stops on its last checked
    // milestone, 7.
    for (int i = 0; i < 21; ++i) Data()->IncrementInterstitialsNb();
    for (int i = 0; i < 7; ++i) Data()->IncrementRewardedsNb();
    EXPECT_EQ(AttributionEvents(),
              (std::vector<std::string>{"10_interstitials_watched", "15_interstitials_watched",
                                        "20_interstitials_watched", "2_rewardeds_watched", "5_rewardeds_watched",
                                        "7_rewardeds_watched"}));
    EXPECT_EQ(Analytics()->firebaseEvents().Count("nq_10_interstitials_watched"), 1u);
    EXPECT_EQ(Analytics()->firebaseEvents().Count("nq_7_rewardeds_watched"), 1u);

    // The second argument tells whether the level was won. The list stays at the six events above
    // after this loss, then grows to seven with the first win of level 3; the repeated win and
    // level 4 add none.
    Data()->IncrementLevelPlayed(3, false);
    EXPECT_EQ(AttributionEvents().size(), 6u) << "a lost level reaches nothing";
    Data()->IncrementLevelPlayed(3, true);
    Data()->IncrementLevelPlayed(3, true);
    Data()->IncrementLevelPlayed(4, true);
    EXPECT_EQ(AttributionEvents().back(), "3_level_reached");
    EXPECT_EQ(AttributionEvents().size(), 7u) << "a level won again sends nothing more";
    EXPECT_EQ(Analytics()->firebaseEvents().Count("nq_3_level_reached"), 1u);
    // Unlike the milestones, this event follows every call: one loss and three wins make 4.
    EXPECT_EQ(Analytics()->firebaseEvents().Count("nq_level_finished"), 4u) << "after every game";
}

}  // namespace
}  // namespace Orvane::Testing
