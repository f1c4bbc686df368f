#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace {

// Tests check log lines through LogCapture; the console keeps only warnings and errors so failures stay readable.
class QuietLog : public ::testing::Environment {
public:
    void SetUp() override { Orvane::Platform::Log::SetMinimumLevel(Orvane::Platform::LogLevel::Warning); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
