/*
 * Checks when advertisements are shown and what the game gets back from them: callbacks, counts,
 * clock, music, revenue reports, banner and privacy choices. A test restarts the services with
 * changed settings through Begin, makes requests through helpers that write to a shared trace, and
 * compares the trace with the expected order of events. Because a helper notes the return value
 * after the request has come back, the trace shows whether a callback ran during the call or
 * later. The first interstitial request of a run is not shown, so tests that need one shown make a
 * throwaway request first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/IMusicControl.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using nlohmann::json;
using GameShell::AdsManager;

// Counts what the advertisements do to the music.
class RecordingMusic : public GameShell::IMusicControl {
public:
    // Plain counters, so a test can tell one pause from two. Assigning a fresh object resets them,
    // as the clock and music test does after its setup.
    int pauses = 0;
    int resumes = 0;
    // Two pauses and one resume still count as paused, so an unbalanced pair shows up.
    bool paused() const { return pauses > resumes; }
    void PauseMusic() override { ++pauses; }
    void ResumeMusic() override { ++resumes; }
};

class AdsManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Set after the base SetUp so that this recorder is the current one when a test begins.
        GameShell::IMusicControl::SetCurrent(&music);
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so it is withdrawn before the services are torn
        // down and before it is destroyed itself.
        GameShell::IMusicControl::SetCurrent(nullptr);
        ServicesFixture::TearDown();
    }

    // Starts a new run with the given settings. The trace and the recorder's counters carry over,
    // so a test that loops over cases has to clear what it compares.
    void Begin(const json& changes) {
        Restart(InstantWith(changes));
        // In place of the sound service's music.
        GameShell::IMusicControl::SetCurrent(&music);
        StepFrames(1);
    }
    // Requests an interstitial and notes what happens, in order.
    bool Interstitial(float delay = -1, bool force = false) {
        // The callback writes to the trace itself. A refused request gives "callback", "returned
        // nothing"; a shown one gives "returned shown" first and "callback" after the close.
        const bool shown = AdsManager::RequestInterstitial([this] { trace.push_back("callback"); }, delay, force);
        trace.push_back(shown ? "returned shown" : "returned nothing");
        return shown;
    }
    // Same tracing as Interstitial, but the callback's text also tells whether the reward was
    // granted.
    bool Rewarded() {
        const bool shown = AdsManager::RequestRewarded(
            [this](bool granted) { trace.push_back(granted ? "callback granted" : "callback refused"); });
        trace.push_back(shown ? "returned shown" : "returned nothing");
        return shown;
    }
    void Close() {
        // Noted before the close, so a callback caused by it lands after this entry even if it
        // runs within the call.
        trace.push_back("close pressed");
        AdServices::Close();
    }
    // A shown interstitial runs to its close button.
    void WatchInterstitial() {
        StepFrames(2);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(Ads()->interstitialVisible());
        Close();
        StepFrames(1);
    }

    RecordingMusic music;
    std::vector<std::string> trace;
};

TEST_F(AdsManagerTest, InterstitialsShowAfterTheFirstRequestOutsideTheIntervalWhenLoadedAndCallBackOnceInOrder) {
    struct Case {
        const char* name;
        json settings;
        bool watchOneFirst;  // an interstitial is shown and closed before the request
        float waitSeconds;   // real time waited before the request
        float delay;
        bool force;
        bool firstRequest;  // the request under test is the first of the run
        bool shows;
    };
    // The 19 and 21 second cases bracket the default interval, both after start-up and after an
    // earlier advertisement. The first case waits 25 s and still shows nothing, so the rule about
    // the first request holds apart from the interval, and the forced first request shows that
    // force does not lift it either.
    const std::vector<Case> cases = {
        {"first request of the run", json::object(), false, 25, -1, false, true, false},
        {"inside the interval after start-up", json::object(), false, 5, -1, false, false, false},
        {"outside the interval after start-up", json::object(), false, 21, -1, false, false, true},
        {"inside the interval after the last one", json::object(), true, 19, -1, false, false, false},
        {"outside the interval after the last one", json::object(), true, 21, -1, false, false, true},
        {"nothing loaded", {{"LocalAds", {{"failInterstitialLoads", true}}}}, false, 21, -1, false, false, false},
        {"forced inside the interval", json::object(), false, 0, -1, true, false, true},
        {"forced but the first request", json::object(), false, 0, -1, true, true, false},
        {"no interstitial unit", {{"AndroidInterstitial", ""}}, false, 21, -1, false, false, false},
        {"a shorter interval", {{"InterstitialInterval", 3}}, false, 3.1f, -1, false, false, true},
        {"delayed", json::object(), false, 21, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.settings);
        // Uses up the first request of the run, which would otherwise hide the rule the case is
        // about. A null callback is accepted.
        if (!c.firstRequest) AdsManager::RequestInterstitial(nullptr);
        if (c.watchOneFirst) {
            // The start-up interval has to be over before the advertisement to be watched can
            // show; closing it then starts the interval the case measures.
            StepSeconds(21);
            ASSERT_TRUE(AdsManager::RequestInterstitial(nullptr));
            WatchInterstitial();
        }
        StepSeconds(c.waitSeconds);
        // Drops the "close pressed" entry left by an advertisement watched beforehand.
        trace.clear();
        // Compared as a difference, because each case adds to whatever count it finds.
        const int shownBefore = Data()->GetInterstitialsNb();
        EXPECT_EQ(Interstitial(c.delay, c.force), c.shows);
        if (!c.shows) {
            // On a refusal the callback runs inside the request, before it returns, so the game
            // can carry on without waiting for a frame.
            EXPECT_EQ(trace, (std::vector<std::string>{"callback", "returned nothing"}));
            // Gives an advertisement that was wrongly queued a few frames to appear.
            StepFrames(3);
            EXPECT_FALSE(AdsManager::AnyFullScreenVisible());
            EXPECT_EQ(Data()->GetInterstitialsNb(), shownBefore);
            continue;
        }
        if (c.delay > 0) {
            EXPECT_TRUE(Ads()->iInterstitial->gameObject()->activeSelf()) << "the overlay waits with the player";
            // For the delay of 2 s this stops at 1.9 s, with nothing on screen yet; the twelve
            // frames below have to cover the remaining 0.1 s.
            StepSeconds(c.delay - 0.1f);
            EXPECT_FALSE(AdsManager::AnyFullScreenVisible()) << "not before the delay";
        }
        StepFrames(12);
        EXPECT_TRUE(Ads()->interstitialVisible());
        EXPECT_EQ(Data()->GetInterstitialsNb(), shownBefore + 1);
        EXPECT_EQ(trace, std::vector<std::string>{"returned shown"}) << "no callback while it shows";
        Close();
        // The interval is measured from the close, so a few frames later nearly the whole delay is
        // left, within 0.1 s.
        StepFrames(3);
        EXPECT_EQ(trace, (std::vector<std::string>{"returned shown", "close pressed", "callback"}));
        EXPECT_FALSE(Ads()->iInterstitial->gameObject()->activeSelf());
        EXPECT_NEAR(Ads()->delayInterstitial(), Ads()->GetInterstitialDelay(), 0.1f) << "the interval starts again";
    }
}

TEST_F(AdsManagerTest, ARequestWhileAnAdvertisementIsOnItsWayGetsItsOwnCallbackAtOnce) {
    Begin({{"InterstitialInterval", 0}});
    // The throwaway first request; without it the next one would be refused for being first, not
    // shown.
    AdsManager::RequestInterstitial(nullptr);
    ASSERT_TRUE(Interstitial());
    // Even a forced request is refused while another is on its way. Its callback runs at once and
    // leaves the pending request's callback untouched, so the trace holds one "callback" here and
    // gains the other on closing.
    EXPECT_FALSE(Interstitial(-1, true));
    EXPECT_FALSE(Rewarded());
    EXPECT_EQ(trace, (std::vector<std::string>{"returned shown", "callback", "returned nothing", "callback refused",
                                               "returned nothing"}));
    WatchInterstitial();
    EXPECT_EQ(trace.back(), "callback") << "the first request's own callback, when its advertisement closed";
}

TEST_F(AdsManagerTest, RewardedAdvertisementsGrantOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        json settings;
        float watchSeconds;  // before the close button is pressed; negative: not shown at all
        bool reloadFirst;    // loads fail until the setting is lifted, then the retry loads one
        std::vector<std::string> expected;
    };
    // Closing after 0.5 s forfeits the reward and after 1.1 s earns it, so the watching time
    // needed lies between the two. A refusal without a show puts the callback before the return,
    // just as for interstitials.
    const std::vector<Case> cases = {
        {"watched to the end", json::object(), 1.1f, false, {"returned shown", "close pressed", "callback granted"}},
        {"closed early", json::object(), 0.5f, false, {"returned shown", "close pressed", "callback refused"}},
        {"nothing loaded", {{"LocalAds", {{"failRewardedLoads", true}}}}, -1, false,
         {"callback refused", "returned nothing"}},
        {"loaded on the retry after a failure", {{"LocalAds", {{"failRewardedLoads", true}}}}, 1.1f, true,
         {"returned shown", "close pressed", "callback granted"}},
        {"no rewarded unit", {{"AndroidRewarded", ""}}, -1, false, {"callback refused", "returned nothing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.settings);
        if (c.reloadFirst) {
            // The load at start-up has to have failed, or the case would pass without any retry.
            ASSERT_FALSE(Ads()->IsRewardedAdReady());
            // Changed on the running network, with no restart, so the success can only come from
            // the manager's own retry once its delay has passed.
            Network()->settings.failRewardedLoads = false;
            StepSeconds(AdsManager::LOAD_RETRY_SECONDS + 0.1f);
            ASSERT_TRUE(Ads()->IsRewardedAdReady()) << "tried again after the retry delay";
        }
        trace.clear();
        // The count is the installation's: it goes on across the cases.
        const int shownBefore = Data()->GetRewardedsNb();
        if (c.watchSeconds >= 0) {
            ASSERT_TRUE(Rewarded());
            StepFrames(1);
            EXPECT_TRUE(Ads()->rewardedVisible());
            // Counted when it is displayed, not when the reward is granted: closing early raises
            // the count as well.
            EXPECT_EQ(Data()->GetRewardedsNb(), shownBefore + 1);
            StepSeconds(c.watchSeconds);
            Close();
            // The callback and the loading of the next advertisement both have to be done within
            // two frames of the close.
            StepFrames(2);
            EXPECT_TRUE(Ads()->IsRewardedAdReady()) << "the next one is loaded after the show";
        } else {
            EXPECT_FALSE(Rewarded());
            EXPECT_EQ(Data()->GetRewardedsNb(), shownBefore);
        }
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(AdsManagerTest, TheClockAndTheMusicStopForAFullScreenAdvertisementAndComeBackExactlyAlsoWhenItFails) {
    struct Case {
        const char* name;
        json settings;
        bool rewarded;
        bool displays;
    };
    const std::vector<Case> cases = {
        {"interstitial", json::object(), false, true},
        {"rewarded", json::object(), true, true},
        {"interstitial that fails to show", {{"LocalAds", {{"failInterstitialShows", true}}}}, false, false},
        {"rewarded that fails to show", {{"LocalAds", {{"failRewardedShows", true}}}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json changes = c.settings;
        // Added to a copy of the case's settings, so each case keeps its own failure switch and
        // still has no interval to wait for.
        changes["InterstitialInterval"] = 0;
        Begin(changes);
        // An unusual scale shows that the earlier value is put back: a manager that simply set 1
        // afterwards would fail.
        scene->clock().SetTimeScale(0.35f);
        AdsManager::RequestInterstitial(nullptr);
        // Reset after the restart and the throwaway request, so the counts of one pause and one
        // resume belong to the advertisement under test.
        music = {};
        trace.clear();
        const int shownBefore = Data()->GetInterstitialsNb() + Data()->GetRewardedsNb();
        // A request is accepted before the network tries to display it. A failed display therefore
        // returns true too, and has to undo the pause and run the callback later.
        ASSERT_TRUE(c.rewarded ? Rewarded() : Interstitial()) << "taken: the network fails only when showing";
        // The music is already paused when the request returns, before a frame is stepped.
        EXPECT_TRUE(music.paused());
        StepFrames(2);
        if (c.displays) {
            EXPECT_EQ(scene->clock().timeScale(), 0);
            EXPECT_TRUE(music.paused());
            Close();
        }
        StepFrames(2);
        EXPECT_EQ(scene->clock().timeScale(), 0.35f);
        EXPECT_EQ(music.pauses, 1);
        EXPECT_EQ(music.resumes, 1);
        // Displayed: "returned shown", "close pressed", callback. Failed: "returned shown",
        // callback, since nothing was there to close.
        EXPECT_EQ(trace.size(), c.displays ? 3u : 2u) << "the callback ran once";
        // Matches the start of the entry, so "callback", "callback granted" and "callback refused"
        // are all accepted.
        EXPECT_EQ(trace.back().rfind("callback", 0), 0u);
        EXPECT_EQ(Data()->GetInterstitialsNb() + Data()->GetRewardedsNb(), shownBefore + (c.displays ? 1 : 0));
    }
}

TEST_F(AdsManagerTest, SmallRevenuesWaitAcrossARestartUntilTheyReachTheThresholdAndLargeOnesAreReportedAtOnce) {
    // Without the banner, whose own small revenues would add impressions of their own.
    const json settings = {{"UseBanners", false}, {"LocalAds", {{"countryCode", "FR"}}}};
    // Raises the network's paid event directly, so the amount can be chosen without showing
    // anything.
    const auto pay = [&](double revenue) {
        Platform::AdMediation::AdInfo info{"orvane-house-interstitial", "INTER", "House", "", "", "c1", revenue};
        Network()->interstitial.OnAdRevenuePaidEvent.Raise(info.adUnitIdentifier, info);
    };
    const auto impressions = [&] { return Analytics()->firebaseEvents().Count("ad_impression"); };
    Begin(settings);
    pay(0.00004);
    EXPECT_EQ(impressions(), 0u);
    // The stored key joins format, network and country: "INTER", "House" and "FR". Amounts add up
    // only under the same key, which is why both runs use the same settings.
    EXPECT_EQ(Data()->GetDuskFenRevenue().count("INTERHouseFR"), 1u);

    Begin(settings);
    ASSERT_EQ(Ads()->tooSmallRevenues().count("INTERHouseFR"), 1u) << "read back at start-up";
    // 0.00004 kept from the first run plus 0.00007 makes 0.00011, which crosses the threshold. The
    // event carries the sum, and the stored amount is cleared so it cannot be reported twice.
    pay(0.00007);
    ASSERT_EQ(impressions(), 1u);
    const auto& event = Analytics()->firebaseEvents().entries().back();
    EXPECT_NEAR(event.parameters["value"].get<double>(), 0.00011, 1e-12);
    EXPECT_EQ(event.parameters["ad_format"], "INTER");
    EXPECT_EQ(event.parameters["ad_source"], "House");
    EXPECT_EQ(event.parameters["currency"], "USD");
    EXPECT_TRUE(Data()->GetDuskFenRevenue().empty());

    // Large enough by itself, so it is reported unchanged and leaves nothing stored.
    pay(0.002);
    EXPECT_EQ(impressions(), 2u);
    EXPECT_NEAR(Analytics()->firebaseEvents().entries().back().parameters["value"].get<double>(), 0.002, 1e-12);
    EXPECT_TRUE(Data()->GetDuskFenRevenue().empty());
    // The session began with the second run: it holds the 0.00007 and 0.002 payments, not the
    // 0.00004 made before the restart.
    EXPECT_EQ(Analytics()->adsInterstitial().size(), 2u) << "every paid impression is in the session";
    EXPECT_EQ(Analytics()->adsInterstitial().back().country_code, "FR");
}

TEST_F(AdsManagerTest, TheBannerShowsAtTheBottomWithItsBackgroundAndHidesWithIt) {
    Begin(json::object());
    StepFrames(2);
    EXPECT_FALSE(Ads()->bannerHidden());
    EXPECT_TRUE(Ads()->iBanner->gameObject()->activeSelf());
    EXPECT_TRUE(Network()->bannerView().root->activeSelf());
    EXPECT_EQ(Analytics()->events().at("banner_show"), 1);
    // The background image and the network's banner are separate objects, and both have to go, or
    // an empty strip or a bare banner would remain.
    Ads()->HideBanner(true);
    EXPECT_FALSE(Ads()->iBanner->gameObject()->activeSelf());
    EXPECT_FALSE(Network()->bannerView().root->activeSelf());
    // The override acts on the colour's alpha even while the banner is hidden.
    Ads()->SetBannerTransparencyOverride(GameShell::BooleanOverride::True);
    EXPECT_EQ(Ads()->iBanner->color.a, 0);

    Begin({{"AndroidBanner", ""}});
    Ads()->HideBanner(false);
    EXPECT_TRUE(log.Contains("[GameShell][CONFIG][Ads] not init"));
}

TEST_F(AdsManagerTest, PrivacyChoicesShowTheConsentCardWhereConsentIsAskedAndOtherwiseOpenOnlyAWebPage) {
    Begin({{"LocalAds", {{"gdprGeography", true}}}});
    // Where consent is asked, the same call shows the network's card, and its close button leaves
    // nothing showing.
    Ads()->DisplayGDPR();
    ASSERT_EQ(Network()->showing(), Platform::LocalAdNetwork::Showing::Consent);
    ASSERT_TRUE(Platform::ButtonPress::Press(Network()->closeButton()));
    EXPECT_EQ(Network()->showing(), Platform::LocalAdNetwork::Showing::None);

    // The address is a setting the player may edit: only a web page is ever opened from it.
    Begin({{"DataPrivacyUrl", "file:///etc/passwd"}});
    Ads()->DisplayGDPR();
    EXPECT_TRUE(log.Contains("not a web address, not opened"));
    EXPECT_EQ(Network()->showing(), Platform::LocalAdNetwork::Showing::None);
}

}  // namespace
}  // namespace Orvane::Testing
