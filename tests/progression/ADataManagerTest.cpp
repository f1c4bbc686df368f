/*
 * Checks the saved-data layer that sits on the shared preferences store and appends a version to
 * its keys. Numbers, strings and flags go straight through, while objects are turned into JSON
 * text and parsed on the way back. A read that fails leaves the stored entry alone and falls back
 * to a default text, then to an empty value. Each test opens the store in its own temporary
 * directory and closes it afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "support/TemporaryDirectory.h"

namespace Orvane {
namespace {

using Platform::Preferences;

struct Profile {
    std::string name;
    int level = 0;
    std::vector<int> dice;
    bool operator==(const Profile&) const = default;
};
// The reader this macro generates requires each listed field, so an object that lacks one fails to
// parse instead of keeping the member's initial value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level, dice)

void to_json(nlohmann::ordered_json& json, const Profile& profile) {
    // This overload serves the JSON type that keeps insertion order, so the fields are written in
    // the order given here.
    json = {{"name", profile.name}, {"level", profile.level}, {"dice", profile.dice}};
}

class ADataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Preferences::Shared().Open(data.path())); }
    // The store is closed before the directory member is destroyed, since members go only after
    // TearDown has run.
    void TearDown() override { Preferences::Shared().Close(); }

    Testing::TemporaryDirectory data;
    Platform::LogCapture log;
};

TEST_F(ADataManagerTest, EveryKeyIsStoredWithTheVersionAppended) {
    EXPECT_EQ(ADataManager::GetKey("LEVEL"), "LEVEL1");
    EXPECT_EQ(ADataManager::GetKey("D6"), "D61");
    // A name that already ends in a digit gets the version too, so numbered keys are treated no
    // differently.
    EXPECT_EQ(ADataManager::GetKey("NUMCHARACTER1"), "NUMCHARACTER11");

    ADataManager::SetInt("LEVEL", 4);
    ADataManager::SetString("PSEUDO", "Ada");
    EXPECT_EQ(Preferences::Shared().GetInt("LEVEL1"), 4);
    EXPECT_EQ(Preferences::Shared().GetString("PSEUDO1"), "Ada");
    EXPECT_TRUE(ADataManager::HasKey("LEVEL"));
    EXPECT_FALSE(ADataManager::HasKey("LEVEL1")) << "that logical key is stored as LEVEL11";

    ADataManager::DeleteKey("LEVEL");
    EXPECT_FALSE(Preferences::Shared().HasKey("LEVEL1"));
    // With the entry gone the caller's default comes back, not the 4 stored before.
    EXPECT_EQ(ADataManager::GetInt("LEVEL", 1), 1);
}

TEST_F(ADataManagerTest, BoolsAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {std::nullopt, false, false},
        {std::nullopt, true, true},
        {1, false, true},
        {0, true, false},
        {2, true, false},
        {-1, true, false},
        {1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Rows share one key, so the entry is removed first. Otherwise an "absent" row would read
        // the value of the row before it.
        ADataManager::DeleteKey("MUSIC");
        if (c.stored) ADataManager::SetInt("MUSIC", *c.stored);
        // The default counts only when nothing is stored: 2 and -1 read as false even where the
        // default is true.
        EXPECT_EQ(ADataManager::GetBool("MUSIC", c.defaultValue), c.expected);
    }
    ADataManager::SetBool("MUSIC", true);
    // The default of -5 can't be confused with a stored 1 or 0, so a value that was never written
    // would show.
    EXPECT_EQ(ADataManager::GetInt("MUSIC", -5), 1);
    ADataManager::SetBool("MUSIC", false);
    EXPECT_EQ(ADataManager::GetInt("MUSIC", -5), 0);
}

TEST_F(ADataManagerTest, DeleteAllErasesTheStoreOnlyWhenForced) {
    ADataManager::SetInt("LEVEL", 3);
    Preferences::Shared().SetInt("written without the store", 1);
    ADataManager::DeleteAll(false);
    EXPECT_EQ(ADataManager::GetInt("LEVEL"), 3);
    ADataManager::DeleteAll(true);
    EXPECT_FALSE(ADataManager::HasKey("LEVEL"));
    // A forced delete empties the whole store, including entries written directly and without the
    // version.
    EXPECT_FALSE(Preferences::Shared().HasKey("written without the store"));
}

TEST_F(ADataManagerTest, ObjectsAreStoredAsCompactJsonText) {
    // Drops anything logged while the store was opened, so the last check covers only this test's
    // calls.
    log.Clear();
    const Profile profile{"Ada", 3, {2, 6}};
    ADataManager::SetObject("gamedata", profile);
    // The default JSON type sorts its keys, which is why "dice" comes before "level" and "name".
    // The ordered type below keeps the order of the fields.
    EXPECT_EQ(ADataManager::GetString("gamedata"), R"({"dice":[2,6],"level":3,"name":"Ada"})");
    EXPECT_EQ(ADataManager::GetObject<Profile>("gamedata", "{}"), profile);

    ADataManager::SetObject<Profile, nlohmann::ordered_json>("ordered", profile);
    EXPECT_EQ(ADataManager::GetString("ordered"), R"({"name":"Ada","level":3,"dice":[2,6]})");

    const std::map<std::string, double> revenue = {{"interstitial", 0.25}, {"rewarded", 1.5}};
    ADataManager::SetObject("revenue", revenue);
    EXPECT_EQ(ADataManager::GetString("revenue"), R"({"interstitial":0.25,"rewarded":1.5})");
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template types.
    EXPECT_EQ((ADataManager::GetObject<std::map<std::string, double>>("revenue", "{}")), revenue);

    EXPECT_EQ(ADataManager::GetObject<Profile>("absent", R"({"name":"P","level":1,"dice":[]})"), (Profile{"P", 1, {}}));
    EXPECT_TRUE(log.Records().empty()) << "nothing here is worth a message";
}

// Nothing the player earned may be lost to a text the game cannot read: it stays stored for a later fix.
TEST_F(ADataManagerTest, StoredTextThatIsNotTheRequestedObjectIsKeptAndTheDefaultIsUsed) {
    const std::string defaultText = R"({"name":"Player","level":1,"dice":[6]})";
    const Profile fallback{"Player", 1, {6}};
    // The texts fail at different stages: some are not JSON at all, one is an array, one has a
    // number for the name and one lacks the dice. Each gives the default and is still stored
    // unchanged.
    for (const std::string stored : {R"({"name":"Ada","level":)", "", "[1,2,3]", R"({"name":5,"level":1,"dice":[]})",
                                     R"({"name":"Ada","level":2})", "\xff\xfe"}) {
        SCOPED_TRACE(stored);
        log.Clear();
        ADataManager::SetString("gamedata", stored);
        EXPECT_EQ(ADataManager::GetObject<Profile>("gamedata", defaultText), fallback);
        EXPECT_EQ(ADataManager::GetString("gamedata"), stored);
        // One message, not two: the default text parses, so only the stored text is reported. The
        // message names the key as stored, with its version.
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].level, Platform::LogLevel::Error);
        EXPECT_NE(log.Records()[0].message.find("'gamedata1'"), std::string::npos) << log.Records()[0].message;
    }

    ADataManager::SetInt("gamedata", 5);
    EXPECT_EQ(ADataManager::GetObject<Profile>("gamedata", defaultText), fallback) << "an entry of another kind";
    EXPECT_EQ(ADataManager::GetInt("gamedata"), 5);
}

TEST_F(ADataManagerTest, ADefaultTextThatCannotBeParsedEitherGivesAnEmptyValue) {
    ADataManager::SetString("gamedata", "{broken");
    // Cleared after the write, so the count below belongs to the read alone.
    log.Clear();
    EXPECT_EQ(ADataManager::GetObject<Profile>("gamedata", "not json"), Profile{});
    EXPECT_EQ(log.Records().size(), 2u) << "both the stored text and the default are reported";
    // Valid JSON isn't enough for a default. Without its fields it gives the same empty value as
    // text that can't be parsed.
    EXPECT_EQ(ADataManager::GetObject<Profile>("absent", "{}"), Profile{}) << "{} lacks the fields from_json requires";
}

}  // namespace
}  // namespace Orvane
