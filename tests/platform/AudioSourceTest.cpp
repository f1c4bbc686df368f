/*
 * Checks audio sources, listeners and the limited pool of voices against a silent device whose
 * voice records can be read back. Each sound that a source starts takes a voice on the shared
 * device. The tests start sounds, step the scene by whole frames and compare the source's own
 * answers with the voices in use and the gain, pitch and pan they were given. Play, Stop and
 * SetClip act at once, while changed fields such as volume reach a voice when a frame is stepped.
 * The device outlives the scenes, so voices still in use show what a scene left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

constexpr float TIME_TOLERANCE = 1e-3f;

std::unique_ptr<AudioClip> MakeClip(const char* name, float seconds) {
    // 1000 frames a second keeps every length exact.
    return std::make_unique<AudioClip>(name, 1000, 1, std::vector<int16_t>(std::lround(seconds * 1000), 0));
}

class AudioSourceTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        device = dynamic_cast<NullAudioDevice*>(&AudioDevice::Shared());
        // A fatal failure in SetUp keeps the test body from running, so the tests use `device`
        // without a null check.
        ASSERT_NE(device, nullptr) << "the tests expect the silent device (ORVANE_AUDIO=null)";
    }

    AudioSource* CreateSource(const char* name, AudioClip* clip = nullptr) {
        auto* source = Create(name)->AddComponent<AudioSource>();
        // A source plays on awake unless told otherwise. Nothing has started yet at this point,
        // because the new source has no clip.
        source->playOnAwake = false;
        source->SetClip(clip);
        return source;
    }
    // Rounds to the nearest frame, since the division may come out just below a whole number and a
    // plain cast would then lose a frame.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / FRAME)); }

    std::vector<const NullAudioDevice::VoiceRecord*> VoicesInUse() const {
        std::vector<const NullAudioDevice::VoiceRecord*> voices;
        for (const auto& voice : device->voices())
            if (voice.inUse) voices.push_back(&voice);
        return voices;
    }
    // Returns a reference, so an empty output is kept as a member for the case that no voice is in
    // use: the test then fails on the count instead of reading from an empty list.
    const VoiceOutput& OnlyOutput() const {
        const auto voices = VoicesInUse();
        EXPECT_EQ(voices.size(), 1u);
        return voices.empty() ? _noOutput : voices.front()->output;
    }

    NullAudioDevice* device = nullptr;

private:
    VoiceOutput _noOutput;
};

struct TimingCase {
    float length;
    float pitch;
    float timeScale;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverThePitchInRealTime) {
    // A clip lasts length / pitch: 0.5 s at pitch 2 takes 0.25 s, and 1 s at pitch 0.5 takes 2 s.
    // The rows with time scale 0 and 3 must last as long as the first row, because sound ignores
    // the time scale.
    const TimingCase cases[] = {{0.5f, 1, 1}, {0.5f, 2, 1}, {1, 0.5f, 1}, {0.5f, 1, 0}, {0.5f, 1, 3}};
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.timeScale);
        scene->clock().SetTimeScale(c.timeScale);
        auto clip = MakeClip("Beep", c.length);
        AudioSource* source = CreateSource("Source", clip.get());
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        const int frames = Frames(c.length / c.pitch);
        // One frame before the end the clip still plays, and two frames later it is over; the
        // extra frame absorbs rounding.
        StepFrames(frames - 1);
        EXPECT_TRUE(source->isPlaying());
        // The position is counted in clip time, so the real time passed is multiplied by the
        // pitch.
        EXPECT_NEAR(source->time(), (frames - 1) * FRAME * c.pitch, TIME_TOLERANCE);
        StepFrames(2);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0);
        EXPECT_TRUE(VoicesInUse().empty()) << "a finished clip gives its voice back";
        Object::Destroy(source->gameObject());
        StepFrames(1);
    }
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilLoopIsTurnedOff) {
    auto clip = MakeClip("Loop", 0.5f);
    AudioSource* source = CreateSource("Source", clip.get());
    source->loop = true;
    source->Play();
    StepFrames(Frames(2.3f));
    EXPECT_TRUE(source->isPlaying());
    // 2.3 s is four passes of 0.5 s and 0.3 s of the fifth.
    EXPECT_NEAR(source->time(), 0.3f, TIME_TOLERANCE);
    // The current pass plays to its end.
    source->loop = false;
    StepFrames(Frames(0.1f));
    EXPECT_TRUE(source->isPlaying());
    // The pass stood at 0.4 s, so this takes it just beyond its end at 0.5 s, where it must not
    // begin again.
    StepFrames(Frames(0.1f) + 2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayPositionUntilResumed) {
    // Both ways must go on from the held position: Play starts over after Stop, but not after
    // Pause.
    const std::pair<const char*, std::function<void(AudioSource&)>> resumes[] = {
        {"UnPause", [](AudioSource& s) { s.UnPause(); }},
        {"Play", [](AudioSource& s) { s.Play(); }},
    };
    for (const auto& [name, resume] : resumes) {
        SCOPED_TRACE(name);
        auto clip = MakeClip("Long", 1);
        AudioSource* source = CreateSource("Source", clip.get());
        source->Play();
        StepFrames(Frames(0.25f));
        source->Pause();
        EXPECT_FALSE(source->isPlaying());
        // Longer than the whole clip, so a position that crept on during the pause would have run
        // out.
        StepFrames(Frames(2));
        EXPECT_FALSE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.25f, TIME_TOLERANCE);
        resume(*source);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.25f, TIME_TOLERANCE);
        // 0.75 s of the clip is left: one frame before that it still plays, and one frame after it
        // has ended.
        StepFrames(Frames(0.75f) - 1);
        EXPECT_TRUE(source->isPlaying());
        StepFrames(2);
        EXPECT_FALSE(source->isPlaying());
        Object::Destroy(source->gameObject());
        StepFrames(1);
    }
}

TEST_F(AudioSourceTest, StopSilencesClipAndOneShotsAndPlayStartsOver) {
    auto clip = MakeClip("Long", 1);
    auto shot = MakeClip("Shot", 1);
    AudioSource* source = CreateSource("Source", clip.get());
    source->Play();
    source->PlayOneShot(shot.get());
    StepFrames(Frames(0.5f));
    // The clip and the one-shot hold a voice each, and a single Stop has to free both.
    EXPECT_EQ(VoicesInUse().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_TRUE(VoicesInUse().empty());
    source->Play();
    StepFrames(Frames(0.5f));
    EXPECT_NEAR(source->time(), 0.5f, TIME_TOLERANCE);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnTime) {
    auto shortShot = MakeClip("Short", 0.3f);
    auto longShot = MakeClip("Long", 0.5f);
    AudioSource* source = CreateSource("Source");
    source->loop = true;  // applies to the clip, never to one-shots
    source->PlayOneShot(shortShot.get());
    EXPECT_TRUE(source->isPlaying());
    StepFrames(Frames(0.1f));
    source->PlayOneShot(longShot.get());
    EXPECT_EQ(VoicesInUse().size(), 2u);
    // The short shot runs from 0 to 0.3 s and the long one from 0.1 to 0.6 s, so one is left at
    // 0.35 s and none at 0.65 s. If `loop` applied to them, neither would end.
    StepFrames(Frames(0.25f));
    EXPECT_EQ(VoicesInUse().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(Frames(0.3f));
    EXPECT_TRUE(VoicesInUse().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    auto clip = MakeClip("Half", 0.5f);
    AudioSource* source = CreateSource("Source", clip.get());
    source->SetTime(0.4f);
    EXPECT_NEAR(source->time(), 0.4f, TIME_TOLERANCE);
    source->Play();
    // Starting at 0.4 s leaves 0.1 s to play, and the checks fall one frame to either side of that
    // end.
    StepFrames(Frames(0.1f) - 1);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(2);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    EXPECT_NEAR(source->time(), 0, TIME_TOLERANCE) << "a set time serves one Play only";
    // On a playing source a new time takes effect at once, without a frame being stepped.
    source->SetTime(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, TIME_TOLERANCE);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneButNotOneShots) {
    auto first = MakeClip("First", 1);
    auto second = MakeClip("Second", 1);
    AudioSource* source = CreateSource("Source", first.get());
    source->Play();
    source->PlayOneShot(first.get());
    // Both voices play the same clip, yet only the one begun by Play goes: what counts is how a
    // sound was started. The one-shot keeps isPlaying true, while time() speaks for the clip alone
    // and so reads 0.
    source->SetClip(second.get());
    EXPECT_EQ(VoicesInUse().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_EQ(VoicesInUse().size(), 1u) << "no clip, nothing to play";
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainWhenPlayOnAwake) {
    auto clip = MakeClip("Music", 1);
    GameObject* object = Create("Music");
    // Made without CreateSource, which would turn playOnAwake off. The source had no clip when it
    // was added, so it takes a disable and an enable to start it.
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake plays on every enable";
    StepFrames(Frames(0.5f));
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(VoicesInUse().empty());
    // Switching the object off stops the clip and does not pause it, so it starts again from 0 and
    // not from 0.5 s.
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0, TIME_TOLERANCE);

    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("cannot play a disabled audio source on 'Music'"));
}

TEST_F(AudioSourceTest, AnInstantiatedTemplatePlaysOnAwakeBeforeInstantiateReturns) {
    auto clip = MakeClip("Cry", 0.5f);
    auto original = GameObject::CreateTemplate("Monster");
    original->AddComponent<AudioSource>()->SetClip(clip.get());
    EXPECT_TRUE(VoicesInUse().empty()) << "templates play nothing";
    // No frame is stepped before the checks, so the copy must have been enabled inside
    // Instantiate. It refers to the same clip as the template and has no clip of its own.
    GameObject* copy = Instantiate(*original);
    auto* source = copy->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip(), clip.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(original->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesAndClipsGiveTheirVoicesBack) {
    auto clip = MakeClip("Long", 5);
    AudioSource* source = CreateSource("Source", clip.get());
    source->Play();
    source->PlayOneShot(clip.get());
    Object::Destroy(source->gameObject());
    EXPECT_TRUE(source->isPlaying()) << "destruction waits for the end of the frame";
    StepFrames(1);
    EXPECT_TRUE(VoicesInUse().empty());

    // A clip that goes away mid-play leaves what already plays to finish on time.
    auto shortLived = MakeClip("Gone", 0.2f);
    AudioSource* other = CreateSource("Other", shortLived.get());
    other->Play();
    // The source lets go of the clip at once, but the voice must still end after 0.2 s, so the end
    // of a playing sound cannot depend on the clip object being there.
    shortLived.reset();
    EXPECT_EQ(other->clip(), nullptr);
    StepFrames(Frames(0.2f) + 1);
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsBeyondTheVoiceLimitCutTheOldest) {
    auto clip = MakeClip("Burst", 1);
    AudioSource* source = CreateSource("Source", clip.get());
    // Six more than the pool holds: each of the last six takes over the voice of an earlier
    // one-shot, so the pool stays full and nothing is reported.
    for (int i = 0; i < AudioDevice::MAX_VOICES + 6; ++i) source->PlayOneShot(clip.get());
    EXPECT_EQ(static_cast<int>(VoicesInUse().size()), AudioDevice::MAX_VOICES);
    source->Play();
    EXPECT_EQ(static_cast<int>(VoicesInUse().size()), AudioDevice::MAX_VOICES);
    // isPlaying would be true for the one-shots alone, so the audio system is asked for the clip's
    // own position, which it has only if the clip got a voice.
    float seconds = -1;
    EXPECT_TRUE(AudioSystem::For(*source)->TryGetTime(*source, seconds)) << "the clip took a one-shot's voice";
    EXPECT_FALSE(log.Contains("every voice is taken"));
}

TEST_F(AudioSourceTest, WhenEveryVoicePlaysAClipFurtherClipsAreDroppedWithOneWarning) {
    auto clip = MakeClip("Hum", 1);
    std::vector<AudioSource*> sources;
    // Clips, unlike one-shots, do not give way: the first MAX_VOICES sources keep their voices and
    // the last three get none. Three refusals must leave a single message.
    for (int i = 0; i < AudioDevice::MAX_VOICES + 3; ++i) {
        sources.push_back(CreateSource("Source", clip.get()));
        sources.back()->Play();
    }
    EXPECT_TRUE(sources[AudioDevice::MAX_VOICES - 1]->isPlaying());
    EXPECT_FALSE(sources[AudioDevice::MAX_VOICES]->isPlaying());
    EXPECT_EQ(log.Count("every voice is taken; 'Hum'"), 1u);
    // Stopping a source frees its voice at once, so the last source can play without a frame in
    // between.
    sources.front()->Stop();
    sources.back()->Play();
    EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(AudioSourceTest, VolumeScaleMuteAndPitchReachTheVoice) {
    auto clip = MakeClip("Ding", 0.5f);
    AudioSource* source = CreateSource("Source");
    source->volume = 0.5f;
    source->PlayOneShot(clip.get(), 2);
    // The gain is the source's volume times the scale of the shot: 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(OnlyOutput().gain, 1);
    source->volume = 1.5f;  // the source's own volume tops out at full
    source->pitch = 1.6f;
    StepFrames(1);
    // The volume of 1.5 counts as 1 and is then multiplied by the shot's scale of 2. The limit
    // applies to the volume before scaling and not to the product, and the scale given at the
    // start holds for as long as the shot plays.
    EXPECT_FLOAT_EQ(OnlyOutput().gain, 2);
    EXPECT_FLOAT_EQ(OnlyOutput().pitch, 1.6f);
    EXPECT_FALSE(OnlyOutput().loop);
    source->mute = true;
    StepFrames(1);
    EXPECT_EQ(OnlyOutput().gain, 0);
    EXPECT_TRUE(source->isPlaying()) << "muted sounds keep their timing";
}

struct AttenuationCase {
    AudioRolloffMode mode;
    float distance, minDistance, maxDistance, gain;
};

TEST(AudioAttenuationTest, FollowsTheRolloffCurve) {
    // Logarithmic is minDistance / distance, at most 1, with the distance held at maxDistance: 2 /
    // 8 = 0.25, and 50 counts as 10, giving 0.1. Linear falls from 1 at minDistance to 0 at
    // maxDistance: at 6 between 1 and 11 it is 5 / 10. With both at 5 there is no span to divide
    // by, so it drops straight from 1 to 0. Custom is 1 - distance / maxDistance and takes no
    // notice of minDistance: 1 - 2.5 / 10 = 0.75.
    const AttenuationCase cases[] = {
        {AudioRolloffMode::Logarithmic, 0, 1, 500, 1},     {AudioRolloffMode::Logarithmic, 1, 1, 500, 1},
        {AudioRolloffMode::Logarithmic, 4, 1, 500, 0.25f}, {AudioRolloffMode::Logarithmic, 8, 2, 500, 0.25f},
        {AudioRolloffMode::Logarithmic, 50, 1, 10, 0.1f},  // held beyond maxDistance
        {AudioRolloffMode::Linear, 0.5f, 1, 11, 1},        {AudioRolloffMode::Linear, 6, 1, 11, 0.5f},
        {AudioRolloffMode::Linear, 11, 1, 11, 0},          {AudioRolloffMode::Linear, 30, 1, 11, 0},
        {AudioRolloffMode::Linear, 3, 5, 5, 1},            {AudioRolloffMode::Linear, 6, 5, 5, 0},
        {AudioRolloffMode::Custom, 0, 1, 10, 1},           {AudioRolloffMode::Custom, 2.5f, 1, 10, 0.75f},
        {AudioRolloffMode::Custom, 10, 1, 10, 0},          {AudioRolloffMode::Custom, 12, 1, 10, 0},
    };
    for (const AttenuationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " distance " << c.distance
                                        << " range " << c.minDistance << "-" << c.maxDistance);
        EXPECT_NEAR(AudioSource::Attenuation(c.mode, c.distance, c.minDistance, c.maxDistance), c.gain, 1e-5f);
    }
}

void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AudioSourceTest, ThreeDSoundsFadeAndTurnWithTheListener) {
    auto clip = MakeClip("Roar", 10);
    GameObject* camera = Create("Camera");
    camera->AddComponent<AudioListener>();
    AudioSource* source = CreateSource("Monster", clip.get());
    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 1;
    source->maxDistance = 11;
    source->transform()->SetPosition({6, 0, 0});
    source->Play();
    // The listener stands at the origin, so the distance is 6 and the gain (11 - 6) / 10 = 0.5.
    // Pan is the direction to the source as the listener sees it, with +x to its right. No frame
    // has been stepped, so Play itself must work out both.
    EXPECT_NEAR(OnlyOutput().gain, 0.5f, 1e-5f);
    ExpectVector(OnlyOutput().pan, {1, 0, 0});

    // Turned a quarter to the right, the listener has the sound straight ahead.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    StepFrames(1);
    ExpectVector(OnlyOutput().pan, {0, 0, 1});

    source->transform()->SetPosition({0, 0, -20});
    StepFrames(1);
    // The source is 20 away, beyond maxDistance, where the linear curve has reached 0.
    EXPECT_EQ(OnlyOutput().gain, 0);

    // Half spatial: half the level never fades, and the direction is half as marked.
    source->spatialBlend = 0.5f;
    StepFrames(1);
    // The distance still gives 0, so the gain is 0.5 * 1 + 0.5 * 0; the pan is a unit direction
    // scaled by the blend.
    EXPECT_NEAR(OnlyOutput().gain, 0.5f, 1e-5f);
    EXPECT_NEAR(OnlyOutput().pan.magnitude(), 0.5f, 1e-4f);

    source->spatialBlend = 0;
    StepFrames(1);
    EXPECT_NEAR(OnlyOutput().gain, 1, 1e-5f);
    ExpectVector(OnlyOutput().pan, {0, 0, 0});
}

TEST_F(AudioSourceTest, TheLastEnabledListenerHears) {
    auto clip = MakeClip("Roar", 10);
    GameObject* near = Create("Near");
    near->transform()->SetPosition({0, 0, -4});
    near->AddComponent<AudioListener>();
    GameObject* far = Create("Far");
    far->transform()->SetPosition({0, 0, 10});
    auto* farListener = far->AddComponent<AudioListener>();
    AudioSource* source = CreateSource("Monster", clip.get());
    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Custom;
    source->maxDistance = 10;
    source->transform()->SetPosition({0, 0, 4});
    source->Play();
    // Each possible pair of ears gives a gain of its own, by 1 - distance / 10: the far listener
    // is 6 away and gives 0.4, the near one is 8 away and gives 0.2, and the origin is 4 away and
    // gives 0.6.
    EXPECT_NEAR(OnlyOutput().gain, 0.4f, 1e-5f);
    farListener->SetEnabled(false);
    StepFrames(1);
    EXPECT_NEAR(OnlyOutput().gain, 0.2f, 1e-5f);
    Object::Destroy(near);
    // Two frames, because the object goes only at the end of the first one; the second surely
    // works out the gain without it.
    StepFrames(2);
    EXPECT_NEAR(OnlyOutput().gain, 0.6f, 1e-5f) << "with no listener the ears are at the origin";
}

// Scenes come and go (tests, restarts); whatever they played, no voice may stay taken.
TEST_F(AudioSourceTest, ScenesBuiltAndTornDownRepeatedlyLeaveNoVoiceBehind) {
    auto loop = MakeClip("Loop", 0.4f);
    auto shot = MakeClip("Shot", 0.7f);
    // The test owns the template and no scene does, so it serves every round while scenes are
    // replaced.
    auto original = GameObject::CreateTemplate("Crier");
    original->AddComponent<AudioSource>()->SetClip(shot.get());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        scene = std::make_unique<Scene>();
        Create("Camera")->AddComponent<AudioListener>();
        std::vector<AudioSource*> sources;
        for (int i = 0; i < 8; ++i) {
            AudioSource* source = CreateSource("Source", loop.get());
            source->loop = true;
            source->spatialBlend = static_cast<float>(i % 2);
            source->transform()->SetPosition({static_cast<float>(i), 0, 0});
            source->Play();
            source->PlayOneShot(shot.get(), 0.5f);
            sources.push_back(source);
        }
        for (int i = 0; i < round; ++i) Instantiate(*original);
        // Eight sources with a loop and a one-shot each make 16 voices, and every copy of the
        // template adds one.
        EXPECT_EQ(static_cast<int>(VoicesInUse().size()), 16 + round);
        StepFrames(Frames(0.5f));
        Object::Destroy(sources[0]->gameObject());
        sources[1]->gameObject()->SetActive(false);
        // 0.8 s have passed in all, which outlasts the 0.7 s shots of sources and copies alike. Of
        // the eight loops one was destroyed and one switched off.
        StepFrames(Frames(0.3f));
        EXPECT_EQ(VoicesInUse().size(), 6u) << "six looping clips remain";
        // The scene goes while six loops still play, and their voices must come back without
        // another frame being stepped.
        scene.reset();
        EXPECT_TRUE(VoicesInUse().empty());
    }
    // Voices lost from round to round would in time fill the pool, and the refusals would show up
    // here as warnings.
    EXPECT_TRUE(std::none_of(log.Records().begin(), log.Records().end(),
                             [](const LogRecord& record) { return record.level >= LogLevel::Warning; }));
}

}  // namespace
}  // namespace Orvane::Platform
