/*
 * Covers small helpers around the save data: finding items by key, JSON arrays, time text, list
 * operations, panel insets and sprite copies. Most are called directly on local values, and only
 * those that need components use a scene. Together the cases fix what the helpers do at their
 * edges, such as missing keys, unreadable text, an index past the end and null entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "progression/JsonUtilityArray.h"
#include "progression/KeyTool.h"
#include "progression/MonsterStackData.h"
#include "progression/NqArrayExtensions.h"
#include "progression/NqFloatExtensions.h"
#include "progression/NqRectTransformExtensions.h"
#include "progression/NqSpriteExtensions.h"
#include "support/SceneFixture.h"

namespace Orvane {
namespace {

using Testing::SceneFixture;

TEST(KeyToolTest, FindsTheFirstItemWithTheKey) {
    std::vector<MonsterStackData> cells{{4, 1, false}, {7, 2, false}, {7, 3, true}};
    // GetId gives the position and GetKey a pointer to the item inside the list. Key 7 occurs at
    // positions 1 and 2, and the first counts.
    EXPECT_EQ(KeyTool::GetId(cells, 7), 1);
    EXPECT_EQ(KeyTool::GetKey(cells, 7), &cells[1]);
    EXPECT_EQ(KeyTool::GetId(cells, 5), -1);
    EXPECT_EQ(KeyTool::GetKey(cells, 5), nullptr);
    const std::vector<MonsterStackData> none;
    EXPECT_EQ(KeyTool::GetId(none, 4), -1);
    EXPECT_EQ(KeyTool::GetKey(none, 4), nullptr);
}

TEST(JsonUtilityArrayTest, WritesAndReadsBareArrays) {
    EXPECT_EQ(JsonUtilityArray::ToJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonUtilityArray::ToJson(std::vector<int>{}), "[]");
    EXPECT_EQ(JsonUtilityArray::FromJson<int>("[1,2]"), (std::vector<int>{1, 2}));

    const std::vector<MonsterStackData> cells{{3, -1, true}};
    const std::string text = JsonUtilityArray::ToJson(cells);
    // The cell is written with its key repeated as Key, as in the saved game document, and still
    // reads back equal.
    EXPECT_EQ(text, R"([{"key":3,"stack":-1,"evolution":true,"Key":3}])");
    EXPECT_EQ(JsonUtilityArray::FromJson<MonsterStackData>(text), cells);
}

TEST(JsonUtilityArrayTest, TextThatIsNotAnArrayOfTheTypeGivesAnEmptyArray) {
    for (const char* text : {"[1,", "{}", "null", R"(["a"])", ""}) {
        // A new capture for each text, so a message logged for an earlier one cannot satisfy the
        // check.
        Platform::LogCapture log;
        EXPECT_TRUE(JsonUtilityArray::FromJson<int>(text).empty()) << text;
        EXPECT_TRUE(log.Contains("cannot read a JSON array")) << text;
    }
}

TEST(NqFloatExtensionsTest, ShowsWholeMinutesAndSeconds) {
    // Fractions are dropped, not rounded: 125.7 is two minutes and 5.7 seconds, shown as 02:05.
    // Minutes run past 59 because there is no hour part. Negative and NaN times show as zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {125.7f, "02:05"},
        {0, "00:00"},
        {59.99f, "00:59"},
        {60, "01:00"},
        {3600, "60:00"},
        {-3, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NqFloatExtensions::ToStringTime(c.seconds), c.text) << c.seconds;
    // No particular text is fixed for infinity. The call only has to return something.
    EXPECT_FALSE(NqFloatExtensions::ToStringTime(std::numeric_limits<float>::infinity()).empty());
}

TEST(NqArrayExtensionsTest, ShufflesCopiesAndRemoves) {
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = values;
    // Shuffles in place and returns the same list, so calls can be chained.
    EXPECT_EQ(&NqArrayExtensions::RandomSelf(shuffled), &shuffled);
    // A shuffle may leave the order as it was, so the test compares only the contents.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), values.begin(), values.end()));

    const std::vector<int> copy = NqArrayExtensions::Random(values);
    EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), values.begin(), values.end()));
    // Unlike RandomSelf, Random works on a copy and leaves its argument alone.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    EXPECT_EQ(NqArrayExtensions::RemoveAt(values, 0), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(NqArrayExtensions::RemoveAt(values, 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // 8 is one past the last index. Nothing is removed, and the list comes back whole.
    EXPECT_EQ(NqArrayExtensions::RemoveAt(values, 8), values);
    std::vector<int> empty;
    EXPECT_TRUE(NqArrayExtensions::RandomSelf(empty).empty());
}

class NqComponentHelpersTest : public SceneFixture {};

TEST_F(NqComponentHelpersTest, RemoveDisableKeepsTheEnabledComponents) {
    auto* a = Create("A")->AddComponent<Platform::RectTransform>();
    auto* b = Create("B")->AddComponent<Platform::RectTransform>();
    auto* c = Create("C")->AddComponent<Platform::RectTransform>();
    b->SetEnabled(false);
    // Null entries are dropped along with disabled components, and the rest keep their order.
    const std::vector<Platform::RectTransform*> kept =
        NqArrayExtensions::RemoveDisable<Platform::RectTransform>({a, b, nullptr, c});
    EXPECT_EQ(kept, (std::vector<Platform::RectTransform*>{a, c}));
}

TEST_F(NqComponentHelpersTest, InsetsMoveTheCornersInwards) {
    auto* rect = Create("Panel")->AddComponent<Platform::RectTransform>();
    // With the anchors stretched to the parent's corners, the offsets are distances from its
    // edges. Left and bottom are stored as given. Right and top move the upper corner inwards and
    // are stored negated, so 30 becomes -30.
    rect->SetAnchors({0, 0}, {1, 1});
    NqRectTransformExtensions::SetLeft(*rect, 10);
    NqRectTransformExtensions::SetBottom(*rect, 20);
    NqRectTransformExtensions::SetRight(*rect, 30);
    NqRectTransformExtensions::SetTop(*rect, 40);
    EXPECT_NEAR(rect->offsetMin().x, 10, 1e-4);
    EXPECT_NEAR(rect->offsetMin().y, 20, 1e-4);
    EXPECT_NEAR(rect->offsetMax().x, -30, 1e-4);
    EXPECT_NEAR(rect->offsetMax().y, -40, 1e-4);
}

TEST(NqSpriteExtensionsTest, ACopyHasThePixelsButNotTheIdentity) {
    Platform::Sprite original("Icon", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    // Differs from the centre on both axes, so the checks below prove that the copy gets a pivot
    // of 0.5, 0.5 and not this one.
    original.pivot = {0, 1};
    const std::unique_ptr<Platform::Sprite> copy = NqSpriteExtensions::Copy(original);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(copy->rgba(), original.rgba());
    EXPECT_EQ(copy->width(), 2);
    EXPECT_EQ(copy->height(), 1);
    EXPECT_EQ(copy->pivot.x, 0.5f);
    EXPECT_EQ(copy->pivot.y, 0.5f);
}

}  // namespace
}  // namespace Orvane
