/*
 * Plays one whole bot game in the built main scene and then asks the sound service which sounds it
 * holds. The services start before the scene is built, and the game's result decides which end
 * sound is looked for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "content/MainScene.h"
#include "dice/TrajectoryPreview.h"
#include "services/ServicesFixture.h"
#include "services/SoundManager.h"

namespace Orvane::Testing {
namespace {

// A whole game played by the bot through the menus, heard through the sound service.
class GameSoundsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
        ASSERT_TRUE(Content::MainScene::Build());
    }
    void TearDown() override {
        ServicesFixture::TearDown();
        // The instance is static, so it is reset to keep it from reaching the next test.
        TrajectoryPreview::ResetInstance();
    }
};

TEST_F(GameSoundsTest, AGameSoundsItsButtonsThrowsLandingsSummonsHitsDeathsAndItsEnd) {
    App::Autoplay autoplay(*scene);
    const std::optional<App::AutoplayGame> game = autoplay.PlayGame();
    ASSERT_TRUE(game);
    const GameShell::SoundManager& sound = *GameShell::SoundManager::Current();
    for (const char* effect : {"UIButton", "DiceThrow", "DiceLand", "Summon", "Hit", "Death"})
        EXPECT_TRUE(sound.IsStored(effect)) << effect;
    EXPECT_TRUE(sound.IsStored(game->result == "Win" ? "Win" : "Lose")) << game->result;
    ASSERT_NE(sound.GetMusicAudiosource(), nullptr);
    EXPECT_EQ(sound.GetMusicAudiosource()->clip()->name(), "Theme");
    EXPECT_TRUE(sound.GetMusicAudiosource()->isPlaying());

    // The winners' cries come within a second of the end.
    StepSeconds(1.1f);
    int cries = 0;
    // Which monsters are left at the end is not fixed by the test, so all twelve ids are tried and
    // one cry is enough.
    for (int id = 0; id < 12; ++id) cries += sound.IsStored("Monster" + std::to_string(id)) ? 1 : 0;
    EXPECT_GE(cries, 1);
}

}  // namespace
}  // namespace Orvane::Testing
