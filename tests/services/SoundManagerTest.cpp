/*
 * Drives the sound manager through its public calls and checks what it returns, what it logs and
 * which audio sources it makes. Every test begins with the services started and one frame stepped,
 * then moves game time on by hand. An effect is addressed by its key, the clip name followed by a
 * suffix, and throttling, reuse, pausing and stopping all go by that key; music has a single
 * source of its own. A sound starts only while both the player's switch and the configuration
 * allow it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Transform.h"
#include "services/ServicesFixture.h"
#include "services/SoundManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::SoundManager;

class SoundManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
        StepFrames(1);
    }
    // Looks the manager up at each call instead of keeping it, so a test that calls Restart
    // halfway reaches the one that is current afterwards.
    static SoundManager& Sound() { return *SoundManager::Current(); }
    // Moves game time on by exactly `seconds` in one frame.
    void Wait(float seconds) { scene->Step(seconds); }
};

TEST_F(SoundManagerTest, EveryGeneratedClipIsLoadedUnderItsName) {
    const GameShell::SoundResourcesManager& clips = *Sound().resources();
    EXPECT_EQ(clips.effects.size(), 41u) << "14 effects and 27 monster cries";
    for (const char* name : {"UIButton", "DiceThrow", "DiceLand", "Summon", "Hit", "Death", "Win", "Lose", "Buff",
                             "Evolve"})
        EXPECT_NE(Sound().GetEffectAudioClip(name), nullptr) << name;
    // Every monster of the roster has its victory cry.
    std::ifstream roster(std::string(ORVANE_RESOURCES_DIR) + "/Monsters/Roster.json");
    // A roster without a "monsters" entry gives null here, and the array check then fails the test
    // instead of letting the loop pass over nothing.
    const nlohmann::json monsters = nlohmann::json::parse(roster, nullptr, false)["monsters"];
    ASSERT_TRUE(monsters.is_array());
    for (const nlohmann::json& monster : monsters) {
        const std::string cry = "Monster" + std::to_string(monster["monsterId"].get<int>());
        EXPECT_NE(Sound().GetEffectAudioClip(cry), nullptr) << monster["name"] << " cries " << cry;
    }
    EXPECT_NE(Sound().GetMusicAudioClip("Theme"), nullptr);
    EXPECT_EQ(Sound().GetMusicAudioClip("UIButton"), nullptr) << "effects and musics are apart";
}

TEST_F(SoundManagerTest, AnEffectKeyIsThrottledUntilExactlyItsDeltaHasPassed) {
    struct Case {
        const char* name;
        std::string secondKey;
        float wait;
        bool secondPlays;
    };
    // The limit is inclusive: with a delta of 0.03 a wait of 0.0299 is refused and a wait of 0.03
    // plays. The wait is taken in one step, so no rounding from summed frames blurs that edge.
    const std::vector<Case> cases = {
        {"same key, same frame", "", 0, false},
        {"same key, just before the delta", "", 0.0299f, false},
        {"same key, exactly the delta", "", 0.03f, true},
        {"same key, after the delta", "", 0.05f, true},
        {"another key, same frame", "-left", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting over keeps the last play time of one case from throttling the next, and the
        // counts below rely on beginning at zero.
        Restart();
        StepFrames(1);
        ASSERT_NE(Sound().PlayEffect("UIButton", 1, "", 0.03f), nullptr);
        // A wait of 0 steps no frame at all, so both calls fall at the same game time.
        if (c.wait > 0) Wait(c.wait);
        EXPECT_EQ(Sound().PlayEffect("UIButton", 1, c.secondKey, 0.03f) != nullptr, c.secondPlays);
        // The count follows keys, not plays: "UIButton" played twice keeps one element, while
        // "UIButton" and "UIButton-left" have one each.
        EXPECT_EQ(Sound().effectCount(), c.secondKey.empty() ? 1u : 2u);
    }
}

TEST_F(SoundManagerTest, NoEffectPlaysAndNoElementIsMadeWhileEitherSwitchIsOff) {
    Data()->SetSoundEffect(false);
    EXPECT_EQ(Sound().PlayEffect("Hit"), nullptr);
    EXPECT_EQ(Sound().effectCount(), 0u);
    Data()->SetSoundEffect(true);
    EXPECT_NE(Sound().PlayEffect("Hit"), nullptr) << "obeyed at once";

    Restart({{"SoundEffect", false}});
    StepFrames(1);
    EXPECT_EQ(Sound().PlayEffect("Hit"), nullptr) << "the configuration turns effects off for everyone";
    EXPECT_EQ(Sound().effectCount(), 0u);
}

TEST_F(SoundManagerTest, UnknownNamesAndKeysAreLoggedExactly) {
    EXPECT_EQ(Sound().PlayEffect("Trumpet"), nullptr);
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] EFFECT NOT FOUND Trumpet"));
    Sound().PlayMusic("Polka");
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] MUSIC NOT FOUND Polka"));
    Sound().StopEffect("Hitnope");
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] EFFECT NOT FOUND Hitnope"));

    Sound().PlayEffect("Hit", 1, "-a", 0.03f);
    // This overload plays the clip without looping, so the key "Hit-a" is known but cannot be
    // paused, which is the case the message reports.
    Sound().PauseEffect("Hit-a");
    EXPECT_TRUE(log.Contains("[SOUNDMANAGER] EFFECT NOT FOUND OR NOT LOOPING Hit-a"));
    EXPECT_FALSE(log.Contains("NOT LOOPING Tornado")) << "a key never played says nothing";
    Sound().PauseEffect("Tornado");
}

TEST_F(SoundManagerTest, ALoopingEffectPausesResumesAndStopsByItsKey) {
    // The arguments after the name are volume, pitch, loop, key suffix and throttle delta. The
    // calls below must use the full key "Tornado-1", while the object's name carries the clip name
    // alone.
    Platform::AudioSource* source = Sound().PlayEffect("Tornado", 0.8f, 1.2f, true, "-1", 0.03f);
    ASSERT_NE(source, nullptr);
    StepFrames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    EXPECT_EQ(source->gameObject()->name(), "AudioSourceEffects-Tornado");
    Sound().PauseEffect("Tornado-1");
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    Sound().UnPauseEffect("Tornado-1");
    StepFrames(1);
    EXPECT_TRUE(source->isPlaying());
    Sound().StopEffect("Tornado-1");
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundManagerTest, AnEffectPlacedOnAnObjectFollowsItAndGoesWithIt) {
    Platform::GameObject* monster = Create("Monster");
    // Here the transform becomes the source's parent and 14 its maximum distance, which makes the
    // sound spatial.
    Platform::AudioSource* source = Sound().PlayEffect("Hit", 1, 1, monster->transform(), 14, false, "-m", 0.03f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform()->parent(), monster->transform());
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_FLOAT_EQ(source->maxDistance, 14);
    EXPECT_EQ(source->rolloffMode, Platform::AudioRolloffMode::Custom);
    // The source sits on a child of the monster and goes with it once the frame is stepped, so
    // `source` must not be read after this.
    Platform::Object::Destroy(monster);
    StepFrames(1);
    EXPECT_FALSE(Sound().IsStored("Hit-m"));
    // One frame of 1/60 s, about 0.017, is less than the delta of 0.03, so this plays only because
    // the key's last play time went away with its element.
    EXPECT_NE(Sound().PlayEffect("Hit", 1, "-m", 0.03f), nullptr) << "a new element for the key";
}

TEST_F(SoundManagerTest, TheMusicLoopsFollowsThePlayersSwitchAndTheConfiguration) {
    Sound().PlayMusic("Theme", 0.5f);
    Platform::AudioSource* music = Sound().GetMusicAudiosource();
    ASSERT_NE(music, nullptr);
    StepFrames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->gameObject()->name(), "AudioSourceMusics");
    EXPECT_EQ(music->transform()->parent(), Sound().transform());

    // Toggling changes the stored choice; CheckStartStopMusic is the call that applies it to music
    // already playing, so the two go together here and below.
    Data()->ToggleSoundMusic();
    Sound().CheckStartStopMusic();
    StepFrames(1);
    EXPECT_FALSE(music->isPlaying());
    Sound().UnPauseMusic();
    StepFrames(1);
    EXPECT_FALSE(music->isPlaying()) << "switched off, nothing resumes it";
    Data()->ToggleSoundMusic();
    Sound().CheckStartStopMusic();
    StepFrames(1);
    EXPECT_TRUE(music->isPlaying());

    Restart({{"SoundMusic", false}});
    StepFrames(1);
    Sound().PlayMusic("Theme");
    // Neither a direct request nor a check of the switches may create the source while the
    // configuration has music off.
    Sound().CheckStartStopMusic();
    EXPECT_EQ(Sound().GetMusicAudiosource(), nullptr) << "never starts";
}

TEST_F(SoundManagerTest, MusicSwitchedOffAtLaunchStartsWhenSwitchedOn) {
    Data()->SetSoundMusic(false);
    Sound().PlayMusic("Theme");
    EXPECT_EQ(Sound().GetMusicAudiosource(), nullptr);
    Data()->SetSoundMusic(true);
    // No clip is named here, so the manager has to start the theme by itself although the earlier
    // PlayMusic made no source.
    Sound().CheckStartStopMusic();
    ASSERT_NE(Sound().GetMusicAudiosource(), nullptr);
    StepFrames(1);
    EXPECT_TRUE(Sound().GetMusicAudiosource()->isPlaying());
}

TEST_F(SoundManagerTest, AFullScreenAdvertisementPausesTheMusicAndItsCloseResumesIt) {
    Sound().PlayMusic("Theme");
    Platform::AudioSource* music = Sound().GetMusicAudiosource();
    StepFrames(1);
    // The callback lets the helper step a frame between requesting the advertisement and checking
    // that it is on screen; Close relies on that card being there.
    AdServices::ShowInterstitial([this] { StepFrames(1); });
    StepFrames(1);
    EXPECT_FALSE(music->isPlaying());
    AdServices::Close();
    StepFrames(1);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace Orvane::Testing
