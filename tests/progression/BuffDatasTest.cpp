/*
 * Checks a buff catalog's lookups by sprite and by key, its random draws, and how it behaves with
 * no records. A test builds records from sprites the fixture owns and hands them to a new catalog
 * component in the fixture's scene. It then compares what comes back with the records that went
 * in.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/resources/Sprite.h"
#include "progression/BuffDatas.h"
#include "support/SceneFixture.h"

namespace Orvane {
namespace {

// Stands in for the customization screen's cell, which the catalog only holds.
class FakeCell : public Platform::Component {};

class BuffDatasTest : public Testing::SceneFixture {
protected:
    BuffData Record(int key, Buff buff, Platform::Sprite* sprite) {
        BuffData record;
        record.SetKey(key);
        record.SetSprite(sprite);
        record.buff = buff;
        return record;
    }

    Platform::Sprite* NewSprite() {
        // The vector may grow and move its unique_ptrs, but the sprites stay where they are, so
        // pointers handed out earlier remain valid. The four bytes are the RGBA of the single
        // pixel.
        return sprites.emplace_back(std::make_unique<Platform::Sprite>("Buff", 1, 1, std::vector<uint8_t>(4))).get();
    }

    BuffDatas* Catalog(std::vector<BuffData> records) {
        auto* catalog = Create("Buffs")->AddComponent<BuffDatas>();
        catalog->SetDatas(std::move(records));
        return catalog;
    }

    std::vector<std::unique_ptr<Platform::Sprite>> sprites;
};

TEST_F(BuffDatasTest, LookupsFindTheFirstMatchAndTheCellTheRecordNames) {
    Platform::Sprite* heal = NewSprite();
    Platform::Sprite* shared = NewSprite();
    FakeCell* cell = Create("Cell")->AddComponent<FakeCell>();
    BuffData withCell = Record(0, Buff::Heal, heal);
    withCell.SetDragdrop(cell);
    BuffDatas* catalog = Catalog({withCell, Record(1, Buff::Sword, shared), Record(2, Buff::Rarity, shared)});

    EXPECT_EQ(Datas<BuffData>::Instance(), catalog);
    ASSERT_NE(catalog->GetData(heal), nullptr);
    EXPECT_EQ(catalog->GetData(heal)->buff, Buff::Heal);
    EXPECT_EQ(catalog->GetData(heal)->Dragdrop<FakeCell>(), cell);
    // Records 1 and 2 share this sprite and the earlier one wins, so the sprite gives Sword.
    // Rarity can be reached only by its key.
    EXPECT_EQ(catalog->GetData(shared)->buff, Buff::Sword);
    EXPECT_EQ(catalog->GetData(2)->buff, Buff::Rarity);
    EXPECT_EQ(catalog->GetData(2)->Dragdrop<FakeCell>(), nullptr);
    EXPECT_EQ(catalog->GetData(7), nullptr);
    EXPECT_EQ(catalog->GetData(NewSprite()), nullptr);
}

TEST_F(BuffDatasTest, RandomDrawsAreUniformAndIgnoreDifficulty) {
    BuffDatas* catalog = Catalog(
        {Record(0, Buff::Sword, NewSprite()), Record(1, Buff::Heal, NewSprite()), Record(2, Buff::Grow, NewSprite())});
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[catalog->GetRandomData()->key];
    // 3000 draws over three records give 1000 each on average, with a standard deviation near 26.
    // The margin of 110 is over four deviations.
    for (int key = 0; key < 3; ++key) EXPECT_NEAR(counts[key], 1000, 110) << key;
    // With a difficulty argument the draw gives null even though the catalog has three records.
    EXPECT_EQ(catalog->GetRandomData(3), nullptr);
    EXPECT_EQ(catalog->GetRandomData(0), nullptr);
}

TEST_F(BuffDatasTest, AnEmptyCatalogDrawsNothing) {
    BuffDatas* catalog = Catalog({});
    EXPECT_EQ(catalog->GetRandomData(), nullptr);
    EXPECT_EQ(catalog->GetData(0), nullptr);
}

}  // namespace
}  // namespace Orvane
