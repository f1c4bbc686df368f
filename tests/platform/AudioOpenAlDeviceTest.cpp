/*
 * Runs the real OpenAL backend in real time: voices are created, given a clip to play, and then
 * polled, paused, moved or destroyed. Each test opens a device of its own. A voice must be created
 * before it can play, and an id of 0 means that none was to be had. Sample buffers belong to clips
 * and not to voices, which the buffer count makes visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OpenAlAudioDevice.h"

namespace Orvane::Platform {
namespace {

using Clock = std::chrono::steady_clock;

// OpenAL Soft's silent driver (ALSOFT_DRIVERS=null, set for the test program) mixes in real time like a sound card,
// so the real backend can be checked on any machine.
class AudioOpenAlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = OpenAlAudioDevice::Open();
        // A skip in SetUp keeps the test body from running, so the tests use `device` without a
        // null check.
        if (device == nullptr) GTEST_SKIP() << "OpenAL opened no device, not even its silent one";
    }

    static std::unique_ptr<AudioClip> MakeClip(float seconds) {
        return std::make_unique<AudioClip>("Tone", 22050, 1, std::vector<int16_t>(std::lround(seconds * 22050), 100));
    }
    // Seconds until `voice` stops by itself, or a negative number if it plays longer than `limit`.
    double SecondsUntilStopped(AudioDevice::VoiceId voice, double limit) const {
        const Clock::time_point start = Clock::now();
        while (device->State(voice) != VoiceState::Stopped) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            // The negative result also fails the caller's lower bound, so a voice that never stops
            // gives a failed test instead of a hang.
            if (elapsed > limit) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    std::unique_ptr<OpenAlAudioDevice> device;
};

TEST_F(AudioOpenAlDeviceTest, AVoicePlaysItsClipInRealTimeAndStops) {
    auto clip = MakeClip(0.15f);
    const AudioDevice::VoiceId voice = device->CreateVoice();
    ASSERT_NE(voice, 0u);
    device->Apply(voice, VoiceOutput{});
    device->Play(voice, *clip, 0);
    EXPECT_EQ(device->State(voice), VoiceState::Playing);
    const double seconds = SecondsUntilStopped(voice, 3);
    // The bounds are wide around 0.15 s because mixing and sleeping both add delay; the lower one
    // still catches a voice that stops at once.
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 1.5);
    EXPECT_EQ(device->Offset(voice), 0);
    device->DestroyVoice(voice);
}

TEST_F(AudioOpenAlDeviceTest, PauseSeekResumeAndStop) {
    auto clip = MakeClip(2);
    const AudioDevice::VoiceId voice = device->CreateVoice();
    VoiceOutput looping;
    // Looping keeps the clip from running out between two checks on a slow machine.
    looping.loop = true;
    device->Apply(voice, looping);
    device->Play(voice, *clip, 0.5f);
    EXPECT_GE(device->Offset(voice), 0.45f);
    device->Pause(voice);
    EXPECT_EQ(device->State(voice), VoiceState::Paused);
    // Seeking must not wake the voice: in the 30 ms that follow, a running one would leave the 10
    // ms tolerance.
    device->Seek(voice, 1.25f);
    EXPECT_NEAR(device->Offset(voice), 1.25f, 0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_NEAR(device->Offset(voice), 1.25f, 0.01f) << "a paused voice holds its place";
    device->Resume(voice);
    EXPECT_EQ(device->State(voice), VoiceState::Playing);
    device->Stop(voice);
    EXPECT_EQ(device->State(voice), VoiceState::Stopped);
    EXPECT_EQ(device->Offset(voice), 0);
    device->DestroyVoice(voice);
}

TEST_F(AudioOpenAlDeviceTest, EachClipIsUploadedOnceAndFreedWhenItGoes) {
    auto first = MakeClip(0.05f);
    auto second = MakeClip(0.05f);
    const AudioDevice::VoiceId a = device->CreateVoice();
    const AudioDevice::VoiceId b = device->CreateVoice();
    device->Play(a, *first, 0);
    device->Play(b, *first, 0);
    device->Play(a, *first, 0);
    // Three plays on two voices share one clip, so there is one buffer.
    EXPECT_EQ(device->BufferCount(), 1u);
    device->Play(b, *second, 0);
    EXPECT_EQ(device->BufferCount(), 2u);
    // Voice `a` still holds this clip's buffer, and OpenAL does not delete a buffer in use, so the
    // count is read only after `a` is destroyed.
    first.reset();
    device->DestroyVoice(a);
    EXPECT_EQ(device->BufferCount(), 1u);
    device->DestroyVoice(b);
}

TEST_F(AudioOpenAlDeviceTest, VoicesComeFromABoundedPoolAndAreReused) {
    std::vector<AudioDevice::VoiceId> voices;
    for (int i = 0; i < AudioDevice::MAX_VOICES; ++i) voices.push_back(device->CreateVoice());
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
    EXPECT_EQ(device->CreateVoice(), 0u);
    device->DestroyVoice(voices[10]);
    // The pool was full, so the voice just freed is the only one that can be handed out.
    EXPECT_EQ(device->CreateVoice(), voices[10]);
    for (AudioDevice::VoiceId voice : voices) device->DestroyVoice(voice);
}

}  // namespace
}  // namespace Orvane::Platform
