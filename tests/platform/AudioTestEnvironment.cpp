#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test in this program hears the same thing whatever machine it runs on: the silent device, with its
// frame-driven timing. OpenAL itself, where a test opens it directly, uses its silent driver.
class SilentAudioEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("ORVANE_AUDIO", "null", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
};

[[maybe_unused]] ::testing::Environment* const silentAudio =
    ::testing::AddGlobalTestEnvironment(new SilentAudioEnvironment);

}  // namespace
