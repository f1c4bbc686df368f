/*
 * Drives the session analytics with a known number of frames and events and compares the resulting
 * record, down to the order of its fields. EndSession closes the running session and leaves its
 * record in lastRecord(); GetSession then gives a fresh one. Stepped frames have a fixed length,
 * so play times and frame rates come out exact, except where a pause is measured in real time. The
 * last tests restart the services over the same stored data to see how a player's test sample is
 * drawn and kept.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <string>

#include "platform/base/BuildInfo.h"
#include "platform/base/SystemInfo.h"
#include "platform/services/DeviceIdentifier.h"
#include "services/ABTestingManager.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesFixture.h"
#include "services/TenjinManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::AnalyticsManager;
using nlohmann::ordered_json;

// Without the banner, whose own loads would count in the session.
nlohmann::json Settings(nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json settings = AdServices::Instant();
    settings["UseBanners"] = false;
    // The patch works by key: an array such as ABSamples is replaced whole, and a null would
    // remove its key.
    settings.merge_patch(changes);
    return settings;
}

class SessionRecordTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices(Settings());
        // The frames of loading.
        StepFrames(AnalyticsManager::TIME_LOAD_NB);
    }
    // The session record with its random key taken out (checked for its form).
    static ordered_json WithoutKey(ordered_json record) {
        // The pattern is that of a random (version 4) UUID: the third group starts with 4, the
        // fourth with 8, 9, a or b. The key differs from session to session, so a fixed word takes
        // its place before the text is compared. The record is passed by value, which leaves the
        // one held by the analytics as it was.
        const std::string key = record["session"]["key"].get<std::string>();
        EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << key;
        record["session"]["key"] = "KEY";
        return record;
    }
};

TEST_F(SessionRecordTest, AKnownSessionGivesExactlyThisRecord) {
    // Closes the session that the loading frames of SetUp belong to and starts another, so that
    // the figures below begin at zero.
    Analytics()->EndSession();
    Analytics()->GetSession();
    // At 60 frames a second, the 60 + 30 + 15 frames of this session make 1.75 s: a playtime of
    // 1750, and a time_no_ads rounded to 2. The first game has 30 of them (500 ms). The second has
    // 15 (250 ms) and is still running when the session ends, hence its status START and score 0.
    StepFrames(60);
    Root()->OnGameStarted(3);
    StepFrames(30);
    Analytics()->InterstitialShow();
    Analytics()->InterstitialShow();
    Analytics()->BannerShow();
    Root()->OnGameFinished(true, 120);
    Root()->OnGameStarted(4);
    StepFrames(15);
    Analytics()->EndSession();

    ASSERT_TRUE(Analytics()->lastRecord());
    const ordered_json record = WithoutKey(*Analytics()->lastRecord());
    const Platform::SystemInfo& system = Platform::SystemInfo::Get();
    // These values depend on the machine and the build, so they are looked up here and compared
    // field by field rather than written into the expected text.
    const ordered_json device = {
        {"device_key", Platform::DeviceIdentifier::Get()},
        {"device_platform", 2},
        {"device_advertising_id", Platform::DeviceIdentifier::Get()},
        {"device_model", system.deviceModel},
        {"device_os_version", system.operatingSystem},
        {"device_memory_size", system.memoryMegabytes},
        {"device_processor_count", system.processorCount},
        {"device_processor_frequency", system.processorMegahertz},
        {"device_processor_type", system.processorType},
        {"game_key", ""},
        {"game_version", Platform::GAME_VERSION},
        {"game_ab_testing", "1-control"},
        {"sdk_version", "2.1.0"},
    };
    for (const auto& [field, value] : device.items()) EXPECT_EQ(record[field], value) << field;
    EXPECT_EQ(record.back(), record["session"]) << "the session comes last";
    // An ordered_json keeps its fields in order of insertion, so comparing the dumped text checks
    // their order and the form of numbers (120.0, not 120) as well as the values.
    EXPECT_EQ(record["session"].dump(),
              R"({"key":"KEY","is_first":true,"is_consent_flow_shown":false,"consent_flow_status":0,)"
              R"("nb_start":1,"nb_win":1,"nb_lose":0,"playtime":1750,"time_load":0,"time_no_ads":2,"time_ads":0,)"
              R"("fps":60,"fps_no_ads":60,"fps_ads":0,"app_tracking_status":"","push_notif_status":"",)"
              R"("tenjin":{"is_init":true,"advertising_id":")" + Platform::DeviceIdentifier::Get() +
                  R"(","ad_network":null,"campaign_id":null,)"
              R"("campaign_name":null,"site_id":null,"referrer":null,"deferred_deeplink_url":null,)"
              R"("clicked_tenjin_link":false,"is_first_session":true},"bundleID":"org.orvane.dicearena",)"
              R"("mmp":"TENJIN","mediation":"APPLOVIN","installerName":"",)"
              R"("events":{"banner_show":1,"interstitial_show":2},)"
              R"("games":[{"level":3,"score":120.0,"status":"WIN","playtime":500},)"
              R"({"level":4,"score":0.0,"status":"START","playtime":250}],"inApps":[],)"
              R"("ads_interstitial":[],"ads_rewarded":[],"ads_banner":[],"ads_inapp":[]})");
}

TEST_F(SessionRecordTest, FramesBehindAFullScreenAdvertisementCountApartAndAPauseIsNotPlayTime) {
    StepFrames(60);
    // The frame stepped in this callback is the 61st counted without an advertisement; the 29 that
    // follow are counted behind the card.
    AdServices::ShowInterstitial([this] { StepFrames(1); });
    StepFrames(29);
    AdServices::Close();
    // The card comes on screen within the frame that asked for it, after the analytics counted that frame.
    EXPECT_EQ(Analytics()->adsFrames(), 29);
    EXPECT_NEAR(Analytics()->adsSeconds(), 29 * FRAME, 1e-4);
    EXPECT_EQ(Analytics()->noAdsFrames(), 61);

    const std::string before = Analytics()->GetSession().key;
    const double noAdsSeconds = Analytics()->noAdsSeconds();
    scene->SendApplicationPause(true);
    ASSERT_TRUE(Analytics()->lastRecord());
    EXPECT_EQ((*Analytics()->lastRecord())["session"]["key"], before) << "a pause ends the session";
    // 29 frames over 29/60 of a second give 60.
    EXPECT_EQ((*Analytics()->lastRecord())["session"]["fps_ads"], 60);
    // A real sleep, because no frames are stepped during the pause and its length is taken from
    // the clock.
    usleep(300000);
    scene->SendApplicationPause(false);
    EXPECT_NE(Analytics()->GetSession().key, before) << "the resume starts another";
    // The counters run on across the change of session instead of starting at zero: 61 frames
    // become 60, and the seconds drop by the 0.3 slept, with 0.05 allowed for an inexact sleep.
    EXPECT_EQ(Analytics()->noAdsFrames(), 60) << "the frame that comes back is not counted";
    EXPECT_NEAR(noAdsSeconds - Analytics()->noAdsSeconds(), 0.3, 0.05) << "the pause's length comes off";
}

TEST_F(SessionRecordTest, CustomEventsCountInsideTheirRangeAndAreRefusedOutsideIt) {
    // Amounts for the same id add up, 1 + 4 = 5 for id 63. The ids 64 and -1 lie just outside the
    // range: neither gets an entry, and each logs the refusal once.
    Analytics()->AddCustomEvent(0, 2);
    Analytics()->AddCustomEvent(63, 1);
    Analytics()->AddCustomEvent(63, 4);
    Analytics()->AddCustomEvent(64, 1);
    Analytics()->AddCustomEvent(-1, 1);
    EXPECT_EQ(Analytics()->events(), (std::map<std::string, int>{{"custom_event_0", 2}, {"custom_event_63", 5}}));
    EXPECT_EQ(log.Count("[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have "
                        "it between 0 and 63 included"),
              2u);
}

TEST_F(SessionRecordTest, TheAttributionAnswerFillsTheRecordsInstallFields) {
    // The flags arrive as text: "TRUE" in capitals still reads as true, and "no" as false. A field
    // missing from the answer, such as referrer, is null in the record.
    GameShell::TenjinManager::Current()->DeferredDeeplinkCallback(
        {{"campaign_name", "spring"}, {"site_id", "42"}, {"clicked_tenjin_link", "TRUE"}, {"is_first_session", "no"}});
    Analytics()->EndSession();
    const ordered_json tenjin = (*Analytics()->lastRecord())["session"]["tenjin"];
    EXPECT_EQ(tenjin["is_init"], true);
    EXPECT_EQ(tenjin["campaign_name"], "spring");
    EXPECT_EQ(tenjin["site_id"], "42");
    EXPECT_EQ(tenjin["referrer"], nullptr);
    EXPECT_EQ(tenjin["clicked_tenjin_link"], true);
    EXPECT_EQ(tenjin["is_first_session"], false);
}

TEST_F(SessionRecordTest, TheSampleIsDrawnOnceAndKeptAfterTheTestChanges) {
    Restart(Settings({{"ABSamples", {"big", " small "}}}));
    // A stored sample would be kept, so it is deleted before the restart that has to draw a new
    // one.
    Data()->DeletePlayerSample();
    Restart(Settings({{"ABSamples", {"big", " small "}}}));
    StepFrames(1);
    GameShell::ABTestingManager& ab = *GameShell::ABTestingManager::Current();
    const std::string sample = ab.GetPlayerSample();
    EXPECT_TRUE(sample == "1-control" || sample == "1-big" || sample == "1-small") << sample;
    EXPECT_EQ(Data()->GetPlayerSample(), sample);
    // For "1-small", substr(2) is the bare name "small" and substr(3) is "mall", a mere part of
    // it, which only the looser check has to accept.
    EXPECT_TRUE(ab.IsPlayerSample(sample.substr(2)));
    EXPECT_TRUE(ab.IsPlayerSampleContains(sample.substr(3)));

    // The stored text still begins with "1-" while the configuration is now at version 2, so the
    // player counts as being in none of the samples, not even control.
    Restart(Settings({{"ABVersion", 2}, {"ABSamples", {"big", "small"}}}));
    StepFrames(1);
    GameShell::ABTestingManager& next = *GameShell::ABTestingManager::Current();
    EXPECT_EQ(next.GetPlayerSample(), sample) << "never drawn again";
    for (const char* name : {"control", "big", "small"}) EXPECT_FALSE(next.IsPlayerSample(name)) << name;
    EXPECT_FALSE(next.IsPlayerSampleContains("big"));
}

TEST_F(SessionRecordTest, EveryPlayerDrawsTheSameCandidatesShareEvenly) {
    int control = 0;
    for (int i = 0; i < 40; ++i) {
        Data()->DeletePlayerSample();
        Restart(Settings({{"ABSamples", {"b"}}}));
        const std::string sample = GameShell::ABTestingManager::Current()->GetPlayerSample();
        ASSERT_TRUE(sample == "1-control" || sample == "1-b") << sample;
        control += sample == "1-control" ? 1 : 0;
    }
    // About 20 of the 40 draws should be control. With even, independent draws, falling outside 6
    // to 34 has a chance of around one in a million, so a failure points to a skewed draw and not
    // to bad luck.
    EXPECT_GT(control, 5);
    EXPECT_LT(control, 35);
}

}  // namespace
}  // namespace Orvane::Testing
