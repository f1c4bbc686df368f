/*
 * Checks the buff catalog from its JSON file to the records the game looks up. Loading parses and
 * validates entries, making records adds an icon to each, and filling puts the records into a
 * component that finds them by key or by icon. The tests cover the shipped file, the icons'
 * pixels, the reasons logged for refused text and a missing file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/BuffCatalog.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "progression/BuffDatas.h"
#include "support/SceneFixture.h"

namespace Orvane::Content {
namespace {

class BuffCatalogContentTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Resources are shared between tests, so they are cleared here and again at the end. There
        // the scene is torn down first, while the sprites its components use are still loaded.
        Platform::Resources::Clear();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Platform::Resources::Clear();
    }
};

TEST_F(BuffCatalogContentTest, TheShippedCatalogHasEveryBuffWithItsOwnIcon) {
    auto* catalog = Create("Buffs")->AddComponent<BuffDatas>();
    ASSERT_TRUE(BuffCatalog::Fill(*catalog));

    const std::vector<BuffData>& records = catalog->datas();
    ASSERT_EQ(records.size(), 6u);
    std::set<Buff> buffs;
    std::set<const Platform::Sprite*> icons;
    for (const BuffData& record : records) {
        buffs.insert(record.buff);
        ASSERT_NE(record.Sprite(), nullptr);
        icons.insert(record.Sprite());
        // The addresses are compared, so both lookups must return the catalog's own record and not
        // a copy or another record with the same icon or key.
        EXPECT_EQ(catalog->GetData(record.Sprite()), &record);
        EXPECT_EQ(catalog->GetData(record.Key()), &record);
    }
    // Sets drop duplicates, so six entries in each mean that no two records share a buff or an
    // icon.
    EXPECT_EQ(buffs.size(), 6u);
    EXPECT_EQ(icons.size(), 6u);
    // Loading by path gives the very sprite the record holds, and the number of the enum value
    // serves as the record's key.
    EXPECT_EQ(Platform::Resources::Load<Platform::Sprite>("Sprites/Buffs/Heal"),
              catalog->GetData(static_cast<int>(Buff::Heal))->Sprite());
}

TEST_F(BuffCatalogContentTest, IconsAreOpaqueDiscsThatDifferPerBuffAndKeepTheirIdentity) {
    const auto entries = BuffCatalog::Load();
    ASSERT_TRUE(entries);
    const std::vector<BuffData> first = BuffCatalog::MakeRecords(*entries);
    const std::vector<BuffData> again = BuffCatalog::MakeRecords(*entries);

    std::set<std::vector<uint8_t>> pictures;
    for (size_t i = 0; i < first.size(); ++i) {
        // The pointers must match: making the records a second time reuses the sprites, so lookups
        // by icon go on working.
        EXPECT_EQ(again[i].Sprite(), first[i].Sprite());
        const Platform::Sprite& icon = *first[i].Sprite();
        const int size = icon.width();
        // Pixels are stored row by row with four bytes each, alpha last: x 2 in row 0 is byte 2 *
        // 4 + 3 = 11.
        auto alpha = [&](int x, int y) { return icon.rgba()[static_cast<size_t>((y * size + x) * 4 + 3)]; };
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
        EXPECT_EQ(alpha(0, 0), 0);
        // The set compares pixel contents, so two separate sprites with the same picture would
        // count once.
        pictures.insert(icon.rgba());
    }
    EXPECT_EQ(pictures.size(), first.size());
}

TEST_F(BuffCatalogContentTest, MalformedCatalogsAreRefusedWithTheReason) {
    const std::string good =
        R"({"key": 0, "buff": "Heal", "name": "Heal", "description": "", "cost": 1, "stock": -1, "color": [0, 1, 0]})";
    // The good entry with one field's text replaced, as a one-entry catalog.
    auto with = [&](const std::string& field, const std::string& replacement) {
        // The field has to match the text of the good entry exactly. If it isn't found, replace
        // throws and the case fails instead of testing an unchanged entry.
        std::string entry = good;
        entry.replace(entry.find(field), field.size(), replacement);
        return R"({"buffs": [)" + entry + "]}";
    };
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"not json", "the file is not valid JSON"},
        {R"({"buffs": []})", R"("buffs" must not be empty)"},
        {R"([1])", "the file is not a JSON object"},
        {R"({"buffs": [)" + good + "," + good + "]}", "key 0 is used twice"},
        {with(R"("buff": "Heal")", R"("buff": "Fire")"), "unknown buff 'Fire'"},
        {with(R"("stock": -1)", R"("stock": -2)"), R"("buffs[0].stock" must be a whole number from -1)"},
        {with("[0, 1, 0]", "[0, 2, 0]"), R"("buffs[0].color" must be an array of 3 or 4 numbers from 0 to 1)"},
        {with(R"("key": 0)", R"("key": "0")"), R"("buffs[0].key" must be a whole number from 0 to 100000, not "0")"},
        {with(R"("key": 0)", R"("key": 9999999999)"), R"("buffs[0].key" must be a whole number)"},
        {with(R"("cost": 1)", R"("cost": 1e10)"), R"("buffs[0].cost" must be a whole number from 0 to 1000)"},
        {with(R"("name": "Heal")", R"("name": "")"), R"("buffs[0].name" must not be empty)"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps a message from an earlier row from satisfying this one.
        Platform::LogCapture capture;
        EXPECT_FALSE(BuffCatalog::Parse(c.text)) << c.text;
        EXPECT_TRUE(capture.Contains("resources/Buffs/Buffs.json: ")) << c.text;
        EXPECT_TRUE(capture.Contains(c.reason)) << c.text;
    }
    // The unchanged entry is accepted, which shows that the refusals above come from the replaced
    // fields. It also shows that -1 is a valid stock.
    const auto parsed = BuffCatalog::Parse(R"({"buffs": [)" + good + "]}");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at(0).buff, Buff::Heal);
    EXPECT_EQ(parsed->at(0).stock, -1);
}

TEST_F(BuffCatalogContentTest, AMissingCatalogLeavesTheCatalogAsItWas) {
    Platform::Resources::SetRoot("/nonexistent-orvane-resources");
    auto* catalog = Create("Buffs")->AddComponent<BuffDatas>();
    EXPECT_FALSE(BuffCatalog::Fill(*catalog));
    EXPECT_TRUE(catalog->datas().empty());
    EXPECT_TRUE(log.Contains("resources/Buffs/Buffs.json is missing; the game cannot start"));
    // The root is shared and would stay changed for later tests. The checks above don't end the
    // test when they fail, so this line still runs.
    Platform::Resources::SetRoot(ORVANE_RESOURCES_DIR);
}

}  // namespace
}  // namespace Orvane::Content
