/*
 * Loads the shipped sounds through the resource loader and checks their size, format and names,
 * then gives the loader a damaged file in a temporary directory. The loader's root and its loaded
 * clips are static and shared by the tests, so the fixture clears the clips before and after each
 * test and puts the root back. The captured log shows that good files load silently and that a bad
 * one is reported once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t MAX_EFFECT_BYTES = 50 * 1024;
constexpr uintmax_t MAX_MUSIC_BYTES = 400 * 1024;

class AudioResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::Clear(); }
    void TearDown() override {
        // One test points the loader at a temporary directory, so the shipped root has to be back
        // before the next test loads anything.
        Resources::SetRoot(ORVANE_RESOURCES_DIR);
        Resources::Clear();
    }
    LogCapture log;
};

struct SoundFolder {
    const char* folder;
    uintmax_t maxBytes;
};

TEST_F(AudioResourcesTest, EveryShippedSoundLoadsAndStaysWithinItsBudget) {
    for (const SoundFolder& sounds : {SoundFolder{"Sounds/Effects", MAX_EFFECT_BYTES},
                                      SoundFolder{"Sounds/Musics", MAX_MUSIC_BYTES}}) {
        SCOPED_TRACE(sounds.folder);
        std::set<std::string> files;
        for (const auto& entry : fs::directory_iterator(Resources::Root() / sounds.folder)) {
            if (entry.path().extension() != ".wav") continue;
            const std::string name = entry.path().stem().string();
            SCOPED_TRACE(name);
            files.insert(name);
            EXPECT_LT(entry.file_size(), sounds.maxBytes);
            const AudioClip* clip = Resources::Load<AudioClip>(std::string(sounds.folder) + "/" + name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name(), name);
            EXPECT_EQ(clip->frequency(), 22050);
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_GT(clip->length(), 0.03f);
        }
        std::set<std::string> loaded;
        // LoadAll must find just the names that the directory walk found; comparing sets leaves
        // the order out of it.
        for (const AudioClip* clip : Resources::LoadAll<AudioClip>(sounds.folder)) loaded.insert(clip->name());
        EXPECT_EQ(loaded, files);
        EXPECT_FALSE(files.empty());
    }
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Records().empty()) << log.Records().front().message;
}

TEST_F(AudioResourcesTest, TheSoundsTheGameNamesAreShipped) {
    std::vector<std::string> paths = {"Sounds/Effects/UIButton", "Sounds/Musics/Theme"};
    for (int id = 0; id < 12; ++id) paths.push_back("Sounds/Effects/Monster" + std::to_string(id));
    for (const std::string& path : paths) EXPECT_NE(Resources::Load<AudioClip>(path), nullptr) << path;
}

TEST_F(AudioResourcesTest, ADamagedFileIsRefusedOnceWithItsReasonAndTheRestStillLoad) {
    Testing::TemporaryDirectory root;
    fs::create_directories(root.path() / "Sounds");
    const std::vector<uint8_t> good = WavFile::Write(AudioClip("Good", 22050, 1, std::vector<int16_t>(100, 1)));
    std::ofstream(root.path() / "Sounds/Good.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    // Cuts the file at 60 bytes, although the 100 samples of 16 bits alone take 200, so its header
    // promises more data than there is.
    std::ofstream(root.path() / "Sounds/Broken.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), 60);
    Resources::SetRoot(root.path());

    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken"), nullptr);
    // The second try gives null again but adds no message, as the count of one below checks.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken"), nullptr);
    EXPECT_EQ(log.Count("cannot read sound " + (root.path() / "Sounds/Broken.wav").string() + ": file is truncated"),
              1u);
    const std::vector<AudioClip*> all = Resources::LoadAll<AudioClip>("Sounds");
    // The damaged file is left out of the list and does not end the search.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->name(), "Good");
    EXPECT_EQ(all[0], Resources::Load<AudioClip>("Sounds/Good")) << "a clip is read once and shared";
}

}  // namespace
}  // namespace Orvane::Platform
