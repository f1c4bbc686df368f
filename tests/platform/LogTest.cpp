/*
 * Checks the two ways a log line can go: to the console, which filters by minimum level and
 * category, and to captures, which record lines whatever the minimum level is. The filter is
 * global state shared by the whole process, so a test that changes it has to put it back, by hand
 * or through the fixture. Console output is checked by capturing stderr around a single write.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"

namespace Orvane::Testing {
namespace {

using Platform::Log;
using Platform::LogCapture;
using Platform::LogLevel;

TEST(LogTest, CapturesReceiveEveryRecordWhileAlive) {
    const LogLevel minimum = Log::MinimumLevel();
    Log::SetMinimumLevel(LogLevel::Error);  // the console filter does not apply to captures
    LogCapture outer;
    Log::Debug("scene", "first");
    {
        LogCapture inner;
        Log::Warning("scheduler", "second first");
        // The inner capture starts empty and misses the earlier line, while the outer one goes on
        // recording alongside it.
        EXPECT_EQ(inner.Records().size(), 1u);
        EXPECT_EQ(inner.Records()[0].level, LogLevel::Warning);
        EXPECT_EQ(inner.Records()[0].category, "scheduler");
    }
    Log::Error("scene", "third");
    // Restored before the assertion below, which leaves the test on failure and would otherwise
    // leave the changed level to later tests.
    Log::SetMinimumLevel(minimum);
    ASSERT_EQ(outer.Records().size(), 3u);
    EXPECT_EQ(outer.Records()[0].message, "first");
    // Count matches parts of messages: "first" is also found in "second first".
    EXPECT_EQ(outer.Count("first"), 2u);
    EXPECT_TRUE(outer.Contains("thi"));
    EXPECT_FALSE(outer.Contains("fourth"));
    outer.Clear();
    EXPECT_TRUE(outer.Records().empty());
}

// Puts the logger's filter back as the test found it.
class LogFilterTest : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetMinimumLevel(minimum);
        Log::SetCategoryEnabled("requests", true);
    }
    static std::string Printed(LogLevel level, const char* category, const char* message) {
        ::testing::internal::CaptureStderr();
        // Has to stand between starting and ending the capture of stderr; what was printed is
        // returned and the normal output restored.
        Log::Write(level, category, message);
        return ::testing::internal::GetCapturedStderr();
    }
    // Read when the fixture is constructed, before the test body can change the level.
    const LogLevel minimum = Log::MinimumLevel();
};

TEST_F(LogFilterTest, TheConsoleShowsLinesFromTheMinimumLevelUp) {
    struct Case {
        LogLevel minimum;
        LogLevel line;
        bool printed;
    };
    const Case cases[] = {
        {LogLevel::Warning, LogLevel::Debug, false}, {LogLevel::Warning, LogLevel::Info, false},
        {LogLevel::Warning, LogLevel::Warning, true}, {LogLevel::Warning, LogLevel::Error, true},
        {LogLevel::Debug, LogLevel::Debug, true},     {LogLevel::Error, LogLevel::Warning, false},
    };
    for (const Case& c : cases) {
        // Puts the minimum in the tens and the line's level in the units, so one number names the
        // failing case.
        SCOPED_TRACE(static_cast<int>(c.minimum) * 10 + static_cast<int>(c.line));
        Log::SetMinimumLevel(c.minimum);
        LogCapture capture;
        const std::string printed = Printed(c.line, "dice", "Added dice (nb dices = 1)");
        EXPECT_EQ(printed.find("dice: Added dice (nb dices = 1)") != std::string::npos, c.printed) << printed;
        EXPECT_EQ(capture.Count("Added dice"), 1u) << "a capture sees every line";
    }
}

TEST_F(LogFilterTest, ASwitchedOffCategoryPrintsNothingAtAnyLevelUntilSwitchedBackOn) {
    Log::SetMinimumLevel(LogLevel::Debug);
    Log::SetCategoryEnabled("requests", false);
    // Switching off twice is intended: a single switch back on below must be enough, so the calls
    // are not counted.
    Log::SetCategoryEnabled("requests", false);
    EXPECT_FALSE(Log::IsCategoryEnabled("requests"));
    EXPECT_EQ(Printed(LogLevel::Error, "requests", "refused"), "");
    EXPECT_NE(Printed(LogLevel::Debug, "dice", "thrown"), "") << "other categories still print";
    Log::SetCategoryEnabled("requests", true);
    EXPECT_NE(Printed(LogLevel::Info, "requests", "sent").find("requests: sent"), std::string::npos);
}

TEST(LogTest, LevelsAreReadByTheirNames) {
    EXPECT_EQ(Log::ParseLevel("debug"), LogLevel::Debug);
    EXPECT_EQ(Log::ParseLevel("info"), LogLevel::Info);
    EXPECT_EQ(Log::ParseLevel("warning"), LogLevel::Warning);
    EXPECT_EQ(Log::ParseLevel("error"), LogLevel::Error);
    // Names must match exactly, in lower case and in full; anything else gives no value rather
    // than a default level.
    for (const char* unknown : {"", "Debug", "warn", "verbose", "3"}) EXPECT_EQ(Log::ParseLevel(unknown), std::nullopt);
}

}  // namespace
}  // namespace Orvane::Testing
