/*
 * Checks how die face sets are read from JSON and registered as assets. Parse turns one text into
 * an asset or returns null with a complaint, and RegisterAll does the same for the files in the
 * Dice folder under the resource root. Faces are named by sprite path, so the fixture registers
 * two sprites first. The registry and its root are shared by the whole process, so each test
 * starts from an empty registry and puts the root back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "content/DiceDataAssets.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

class DiceDataAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Resources::Clear();
        previousRoot = Platform::Resources::Root();
        // The registry owns the sprites and the vector only points at them, so the pointers are
        // good until the registry is cleared. Index 0 is Sprites/A and index 1 is Sprites/B.
        for (const char* name : {"Sprites/A", "Sprites/B"})
            sprites.push_back(static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(
                name, std::make_unique<Platform::Sprite>(name, 1, 1, std::vector<uint8_t>{0, 0, 0, 255}))));
    }
    void TearDown() override {
        Platform::Resources::Clear();
        Platform::Resources::SetRoot(previousRoot);
    }

    std::filesystem::path previousRoot;
    std::vector<Platform::Sprite*> sprites;
    Platform::LogCapture log;
};

TEST_F(DiceDataAssetsTest, ParsesFaceSetsAndNamesWhatIsWrong) {
    std::string error;
    auto good = Content::DiceDataAssets::Parse(
        "Set", R"({"faces": ["Sprites/A", "Sprites/B", "Sprites/A"], "isRare": true})", error);
    ASSERT_TRUE(good) << error;
    // Order and repeats are kept, since each entry is one face of the die. Flags that the text
    // leaves out are false.
    EXPECT_EQ(good->GetArraySprites(), (std::vector<Platform::Sprite*>{sprites[0], sprites[1], sprites[0]}));
    EXPECT_TRUE(good->isRare);
    EXPECT_FALSE(good->isGood);
    EXPECT_FALSE(good->isLegendary);

    struct Case {
        const char* text;
        const char* complaint;
    };
    // The complaint only has to contain the given words. Text cut off in the middle gets the same
    // complaint as valid JSON that is not an object.
    const Case bad[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"faces\": []}", "non-empty array"},
        {"{\"faces\": [3]}", "sprite path"},
        {"{\"faces\": [\"Sprites/Missing\"]}", "no sprite at \"Sprites/Missing\""},
        {"{\"faces\": [\"Sprites/A\"], \"isGood\": 1}", "\"isGood\" must be true or false"},
        {"{\"faces\"", "not a JSON object"},
    };
    for (const Case& c : bad) {
        // Without this, a message left by the previous case could satisfy the check below.
        error.clear();
        EXPECT_EQ(Content::DiceDataAssets::Parse("Bad", c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(DiceDataAssetsTest, RegistersEveryGoodFileUnderTheDiceFolder) {
    TemporaryDirectory root;
    std::filesystem::create_directories(root.path() / "Dice");
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before RegisterAll reads it.
    std::ofstream(root.path() / "Dice" / "Starter.json") << R"({"faces": ["Sprites/A", "Sprites/B"]})";
    std::ofstream(root.path() / "Dice" / "Broken.json") << "{";
    Platform::Resources::SetRoot(root.path());
    // Only the good file is counted. The broken one costs a single log record and does not stop
    // the other from loading.
    EXPECT_EQ(Content::DiceDataAssets::RegisterAll(), 1);
    auto* starter = Platform::Resources::Load<DiceDataAsset>("DiceData/Starter");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->GetArraySprites().size(), 2u);
    EXPECT_EQ(Platform::Resources::Load<DiceDataAsset>("DiceData/Broken"), nullptr);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].message, "resources/Dice/Broken.json: not a JSON object; this face set is left out");
}

}  // namespace
}  // namespace Orvane::Testing
