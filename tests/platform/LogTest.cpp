#include <gtest/gtest.h>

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
        EXPECT_EQ(inner.Records().size(), 1u);
        EXPECT_EQ(inner.Records()[0].level, LogLevel::Warning);
        EXPECT_EQ(inner.Records()[0].category, "scheduler");
    }
    Log::Error("scene", "third");
    Log::SetMinimumLevel(minimum);
    ASSERT_EQ(outer.Records().size(), 3u);
    EXPECT_EQ(outer.Records()[0].message, "first");
    EXPECT_EQ(outer.Count("first"), 2u);
    EXPECT_TRUE(outer.Contains("thi"));
    EXPECT_FALSE(outer.Contains("fourth"));
    outer.Clear();
    EXPECT_TRUE(outer.Records().empty());
}

}  // namespace
}  // namespace Orvane::Testing
