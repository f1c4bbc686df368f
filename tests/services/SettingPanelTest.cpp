/*
 * Works the settings panel the way a player does, by pressing its buttons in the built main scene,
 * and checks the effect on stored data, sound, haptics, language and labels. Begin starts the
 * services, builds the scene and clears the haptics record; Open then goes through the home menu,
 * and Press adds the frame in which a press takes effect. One test forks to prove that the
 * switches survive into another process. The derived fixture puts its own program opener on the
 * PATH, and the last one swaps the resource folder. Both change state of the whole process, so
 * their TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "menus/MenuHome.h"
#include "platform/base/BuildInfo.h"
#include "platform/input/Haptics.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/ButtonPress.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "services/I18nManager.h"
#include "services/ServicesFixture.h"
#include "services/SettingManager.h"
#include "services/SoundManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::SettingManager;
using Platform::Haptics;

// The game as it starts, driven through the home menu's settings button and the panel's own buttons.
class SettingPanelTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Begin();
    }
    // The services must be running before the scene is built on them. Haptics are cleared last, so
    // that a test sees only what its own presses play.
    void Begin(const nlohmann::json& overrides = AdServices::Instant()) {
        StartServices(overrides);
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        Haptics::ClearPlayed();
    }
    static SettingManager& Panel() { return *SettingManager::Current(); }
    void Open() {
        StepSeconds(0.5f);
        ASSERT_TRUE(Platform::ButtonPress::Press(NQBehaviour::GAME->menuHome->bSetting.Get()));
        // The card grows in.
        StepSeconds(0.5f);
        ASSERT_TRUE(Panel().IsShown());
    }
    // Takes the pointer to the button by reference and steps one frame after the press, so callers
    // can check the result at once. Tests that time presses have to count that frame.
    void Press(const Platform::Ref<Platform::Button>& button) {
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
        StepFrames(1);
    }
    static Platform::Color Tint(const Platform::Ref<Platform::Button>& button) {
        return button->GetComponent<Platform::Image>()->color;
    }
    // Searches every text in the scene by object name, as the label is not reached through the
    // panel; gives an empty string when there is none, which fails any check for a prefix.
    std::string LevelText() const {
        for (const Platform::Text* text : scene->FindObjectsOfType<Platform::Text>())
            if (text->gameObject()->name() == "LevelLabel") return text->text();
        return {};
    }
    static std::string HomePlayText() {
        return NQBehaviour::GAME->menuHome->bPlay->transform()->Find("Label")->gameObject()->GetComponent<Platform::Text>()->text();
    }
};

TEST_F(SettingPanelTest, TheHomeSettingsButtonOpensThePanelAndBothCloseButtonsCloseIt) {
    EXPECT_FALSE(Panel().IsShown());
    Open();
    Press(Panel().bClose);
    EXPECT_FALSE(Panel().IsShown());
    Open();
    // The dimmed screen around the card, near a corner.
    Platform::UiTestDriver::Tap(*scene, {40, 40});
    StepFrames(1);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(SettingPanelTest, EachSwitchTogglesAtOnceAndShowsItsStateByItsTint) {
    Open();
    GameShell::SoundManager& sound = *GameShell::SoundManager::Current();
    Platform::AudioSource* music = sound.GetMusicAudiosource();
    ASSERT_NE(music, nullptr) << "the theme plays from the start";
    EXPECT_TRUE(music->isPlaying());
    // The switches are walked as pointers to members, so one loop covers all three on whichever
    // panel is current.
    for (auto button : {&SettingManager::bSoundEffect, &SettingManager::bSoundMusic, &SettingManager::bVibration})
        EXPECT_EQ(Tint(Panel().*button), SettingManager::COLOR_ON);

    Press(Panel().bSoundEffect);
    EXPECT_FALSE(Data()->GetSoundEffect());
    EXPECT_EQ(Tint(Panel().bSoundEffect), SettingManager::COLOR_OFF);
    // With effects off, no audio source is handed out at all, hence the null.
    EXPECT_EQ(sound.PlayEffect("Hit"), nullptr);

    Press(Panel().bSoundMusic);
    EXPECT_FALSE(Data()->GetSoundMusic());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Tint(Panel().bSoundMusic), SettingManager::COLOR_OFF);
    Press(Panel().bSoundMusic);
    // The same source is checked as before: switching music off stops it but keeps it, and
    // switching on starts it again.
    EXPECT_TRUE(music->isPlaying());

    Press(Panel().bVibration);
    EXPECT_FALSE(Data()->GetVibration());
    EXPECT_TRUE(Haptics::played().empty()) << "switched off, nothing is felt";
    Press(Panel().bVibration);
    // The list holds everything since Begin, so this also shows that opening the panel and the
    // earlier presses played nothing.
    EXPECT_EQ(Haptics::played(), std::vector<Platform::HapticPreset>{Platform::HapticPreset::LightImpact})
        << "switched on, it is felt at once";
    EXPECT_EQ(Tint(Panel().bVibration), SettingManager::COLOR_ON);
}

TEST_F(SettingPanelTest, SwitchesTurnedOffInOneProcessAreOffInTheNext) {
    // Closed before the fork so that the two processes do not share an open store; each opens the
    // directory for itself afterwards.
    Platform::Preferences::Shared().Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A run of its own on the same data directory: open the panel, switch all three off, quit.
        scene = std::make_unique<Platform::Scene>();
        Platform::Preferences::Shared().Open(data.path());
        StartServices();
        // Failures are gathered in a flag because a failed gtest assertion in the child would be
        // recorded only in the child's memory. The parent learns of them through the exit status.
        bool ok = Content::MainScene::Build();
        StepSeconds(1);
        ok = ok && Platform::ButtonPress::Press(NQBehaviour::GAME->menuHome->bSetting.Get());
        StepSeconds(0.5f);
        for (auto button : {&SettingManager::bSoundEffect, &SettingManager::bSoundMusic, &SettingManager::bVibration}) {
            ok = ok && Platform::ButtonPress::Press((Panel().*button).Get());
            StepFrames(1);
        }
        scene->SendApplicationQuit();
        // The store is closed by hand because _exit runs no destructors or exit handlers. Leaving
        // that way also keeps the child from returning into the test runner and going on with the
        // remaining tests.
        Platform::Preferences::Shared().Close();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child to end guarantees that its store is closed before the parent opens the
    // same directory.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run pressed every switch";

    // The old scene was started with every switch on, so the parent too begins anew and has to
    // read the settings from disk.
    scene = std::make_unique<Platform::Scene>();
    Platform::Preferences::Shared().Open(data.path());
    Begin();
    EXPECT_FALSE(Data()->GetSoundEffect());
    EXPECT_FALSE(Data()->GetSoundMusic());
    EXPECT_FALSE(Data()->GetVibration());
    // Unlike music switched off during play, which leaves a stopped source behind, music that is
    // off from the start never gets a source.
    EXPECT_EQ(GameShell::SoundManager::Current()->GetMusicAudiosource(), nullptr) << "no music starts";
    Open();
    for (auto button : {&SettingManager::bSoundEffect, &SettingManager::bSoundMusic, &SettingManager::bVibration})
        EXPECT_EQ(Tint(Panel().*button), SettingManager::COLOR_OFF);
}

TEST_F(SettingPanelTest, TheLanguageButtonCyclesTheLanguagesWithTheirFlagsAndEveryLabelFollowsAtOnce) {
    Open();
    GameShell::I18nManager& i18n = *GameShell::I18nManager::Instance();
    EXPECT_EQ(i18n.Languages(), (std::vector<std::string>{"DE", "EN", "ES", "FR", "IT", "PT"}));
    ASSERT_TRUE(Panel().bLang->gameObject()->activeSelf());
    EXPECT_EQ(Panel().iLangFlag->sprite()->name(), "EN");
    int changes = 0;
    i18n.onChange.Add([&changes] { ++changes; });

    // The order is that of the sorted list, entered at EN: ES, FR, IT, PT, then round to DE and
    // back to EN. Six presses thus visit each language once and must raise onChange six times.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ES", "JUGAR"}, {"FR", "JOUER"}, {"IT", "GIOCA"}, {"PT", "JOGAR"}, {"DE", "SPIELEN"}, {"EN", "PLAY"}};
    for (const auto& [code, play] : expected) {
        SCOPED_TRACE(code);
        Press(Panel().bLang);
        EXPECT_EQ(i18n.GetLanguage(), code);
        EXPECT_EQ(Data()->GetLanguage(), code) << "stored at once";
        EXPECT_EQ(Panel().iLangFlag->sprite()->name(), code);
        EXPECT_EQ(HomePlayText(), play) << "the home menu behind the panel changed too";
        // Finding the prefix at position 0 means that the label starts with the translated word
        // and a space; the level number after it is left open.
        EXPECT_EQ(LevelText().rfind(i18n.GetString("OVERLAY_LEVEL") + " ", 0), 0u) << "and the level above it";
    }
    EXPECT_EQ(changes, 6);
    EXPECT_FALSE(log.Contains("Couldn't find"));
}

TEST_F(SettingPanelTest, TheVersionTextNamesTheGameAndServiceVersionsAndTheSample) {
    EXPECT_EQ(Panel().tVersion->text(), std::string("v") + Platform::GAME_VERSION + "  sdk2.1.0");
    // The text gains the sample in brackets only when one is stored as the services start, hence
    // the restart and the rebuilt scene before it is read again.
    Data()->SetPlayerSample("1-control");
    Restart();
    ASSERT_TRUE(Content::MainScene::Build());
    StepFrames(1);
    EXPECT_EQ(Panel().tVersion->text(), std::string("v") + Platform::GAME_VERSION + "  sdk2.1.0 (1-control)");
}

// A mediation service that only counts how often its debugger was asked for.
class DebuggerCountingMediation : public Platform::AdMediation {
public:
    // Reset by the test before each pair of taps. The other overrides exist because the interface
    // needs them; they do nothing, and no advertisement is ever ready.
    int debuggers = 0;
    void ShowMediationDebugger() override { ++debuggers; }
    void SetUserId(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void InitializeSdk() override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void CreateBanner(const std::string&, BannerPosition, const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void ShowCmpForExistingUser() override {}
};

TEST_F(SettingPanelTest, TwoTapsOnTheVersionWithinAThirdOfASecondOpenTheMediationDebugger) {
    auto* mediation = Create("Mediation")->AddComponent<DebuggerCountingMediation>();
    Ads()->mediation = mediation;
    Open();
    // Seconds between the two taps, and how often the debugger should open: 0.2 and 0.25 lie below
    // a third of a second, 0.4 above it.
    const std::vector<std::pair<float, int>> cases = {{0.2f, 1}, {0.4f, 0}, {0.25f, 1}};
    for (const auto& [gap, opened] : cases) {
        SCOPED_TRACE(gap);
        // Keeps the last tap of one case from pairing with the first tap of the next.
        StepSeconds(1);
        mediation->debuggers = 0;
        Press(Panel().bVersion);
        // Press has already stepped one frame, so it is taken off here to put the taps exactly the
        // gap apart.
        StepSeconds(gap - FRAME);
        Press(Panel().bVersion);
        EXPECT_EQ(mediation->debuggers, opened);
    }
}

TEST_F(SettingPanelTest, SwitchesTheConfigurationDoesNotOfferAreHiddenAndWithNoneTheGroupIsToo) {
    Restart({{"SoundEffect", false}, {"Vibration", false}});
    ASSERT_TRUE(Content::MainScene::Build());
    StepFrames(1);
    EXPECT_FALSE(Panel().bSoundEffect->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().bVibration->gameObject()->activeSelf());
    EXPECT_TRUE(Panel().bSoundMusic->gameObject()->activeSelf());
    // Music is still offered, so the group that holds the switches has to stay visible.
    EXPECT_TRUE(Panel().panelBts->activeSelf());
}

// A stand-in for xdg-open that writes each argument it gets on a line of its own.
class PrivacyPageTest : public SettingPanelTest {
protected:
    // Calls the SetUp of ServicesFixture and passes over that of SettingPanelTest, which would
    // already start the game: each test calls Begin itself with its own address.
    void SetUp() override {
        bin = data.path() / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path opener = bin / "xdg-open";
        // The quoted "$@" keeps every argument whole, so the number of lines in opened.txt is the
        // number of arguments received. An address split at its space would show as two lines.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                     (data.path() / "opened.txt").string() + "'; done\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        savedPath = path != nullptr ? path : "";
        // The folder goes in front, so that this xdg-open is found before an installed one.
        setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
        ServicesFixture::SetUp();
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        SettingPanelTest::TearDown();
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> lines;
        // The opener runs on its own; give it a moment.
        for (int i = 0; i < 200 && !std::filesystem::exists(data.path() / "opened.txt"); ++i) usleep(10000);
        usleep(20000);
        std::ifstream in(data.path() / "opened.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path bin;
    std::string savedPath;
};

TEST_F(PrivacyPageTest, ThePrivacyButtonHandsTheAddressToXdgOpenAsOneArgumentWithNoShellInBetween) {
    // Holds a space and characters that a shell would act on. Had one read the address, the line
    // would differ or a file named "pwned" would appear in the working directory.
    const std::string address = "https://orvane.example/privacy?a=1&b=$(touch pwned);c `id`";
    Begin({{"DataPrivacyUrl", address}});
    Open();
    Press(Panel().bDataPrivacy);
    EXPECT_EQ(Opened(), std::vector<std::string>{address});
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(PrivacyPageTest, AnAddressThatIsNotAWebPageIsNotOpened) {
    Begin({{"DataPrivacyUrl", "file:///etc/passwd"}});
    Open();
    Press(Panel().bDataPrivacy);
    // Absence can only be checked after giving an opener time to run; Opened() would spend its
    // full two seconds here.
    usleep(100000);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "opened.txt"));
    EXPECT_TRUE(log.Contains("not a web address, not opened"));
}

}  // namespace
}  // namespace Orvane::Testing

namespace Orvane::Testing {
namespace {

// The shipped configuration over a resource folder with a single language.
class SingleLanguageTest : public ServicesFixture {
protected:
    // Only the configuration and EN.json are copied, so English is the one language to be found.
    // The root is switched before the test starts the services, which read from it.
    void SetUp() override {
        ServicesFixture::SetUp();
        std::filesystem::create_directories(resources.path() / "I18n");
        std::filesystem::copy_file(std::filesystem::path(ORVANE_RESOURCES_DIR) / "NQConfigData.json",
                                   resources.path() / "NQConfigData.json");
        std::filesystem::copy_file(std::filesystem::path(ORVANE_RESOURCES_DIR) / "I18n" / "EN.json",
                                   resources.path() / "I18n" / "EN.json");
        Platform::Resources::SetRoot(resources.path());
    }
    void TearDown() override {
        // The services are taken down while their folder is still the root. The root is then put
        // back because it is shared by every later test in the process.
        ServicesFixture::TearDown();
        Platform::Resources::SetRoot(ORVANE_RESOURCES_DIR);
    }
    TemporaryDirectory resources;
};

TEST_F(SingleLanguageTest, WithOneLanguageTheLanguageButtonStaysHidden) {
    StartServices();
    StepFrames(1);
    const SettingManager& panel = *SettingManager::Current();
    EXPECT_FALSE(panel.bLang->gameObject()->activeSelf());
    EXPECT_TRUE(panel.panelBts->activeSelf()) << "the sound switches are still there";
}

}  // namespace
}  // namespace Orvane::Testing
