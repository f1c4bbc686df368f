#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A first launch stores the system's language: every test starts from the same one, English, whatever the machine's
// locale. Tests of the language table set the variables they need themselves.
class EnglishLocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
    }
};

[[maybe_unused]] ::testing::Environment* const englishLocale =
    ::testing::AddGlobalTestEnvironment(new EnglishLocaleEnvironment);

}  // namespace
