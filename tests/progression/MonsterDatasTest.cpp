/*
 * Checks a monster catalog's lookups, its random draws by difficulty, and its rule that only one
 * catalog stays in the scene. A record's difficulty is not stored in the record but read from the
 * Monster component on its template. A draw with a maximum picks among the difficulties that have
 * monsters, then among the monsters of that difficulty. Sprites and templates are owned by the
 * fixture, and the records only point to them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "combat/AMonsterBehaviour.h"
#include "combat/AgentController.h"
#include "combat/Monster.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "progression/MonsterDatas.h"
#include "support/SceneFixture.h"

namespace Orvane {
namespace {

class MonsterDatasTest : public Testing::SceneFixture {
protected:
    Platform::Sprite* NewSprite() {
        return sprites.emplace_back(std::make_unique<Platform::Sprite>("Face", 1, 1, std::vector<uint8_t>(4))).get();
    }

    // A record whose template ranks `difficulty`, with a sprite of its own unless one is given.
    MonsterData Record(int key, int difficulty, Platform::Sprite* sprite = nullptr) {
        auto root = Platform::GameObject::CreateTemplate("Monster" + std::to_string(key));
        root->AddComponent<Monster>()->DifficultyLevel = difficulty;
        MonsterData record;
        record.key = key;
        // The offset of 100 keeps this apart from the keys used here, so a mix-up of the two
        // fields would show.
        record.evolveKey = key + 100;
        record.sprite = sprite != nullptr ? sprite : NewSprite();
        // The fixture takes ownership of the template before the record gets its pointer. Without
        // that, the template would be destroyed when this method returns.
        record.prefab = templates.emplace_back(std::move(root)).get();
        return record;
    }

    MonsterDatas* Catalog(std::vector<MonsterData> records) {
        auto* catalog = Create("Monsters")->AddComponent<MonsterDatas>();
        catalog->SetDatas(std::move(records));
        return catalog;
    }

    // How often each difficulty comes out of `draws` draws with this maximum.
    static std::map<int, int> DrawDifficulties(const MonsterDatas& catalog, int maximum, int draws) {
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) {
            const MonsterData* drawn = catalog.GetRandomData(maximum);
            // A draw that gives nothing is counted under -1, so the counts still add up to the
            // number of draws.
            ++counts[drawn != nullptr ? drawn->Prefab()->GetComponent<Monster>()->DifficultyLevel : -1];
        }
        return counts;
    }

    std::vector<std::unique_ptr<Platform::Sprite>> sprites;
    std::vector<std::unique_ptr<Platform::GameObject>> templates;
};

TEST_F(MonsterDatasTest, LookupsBySpriteAndKeyTakeTheFirstRecordInAuthoringOrder) {
    Platform::Sprite* shared = NewSprite();
    Platform::Sprite* unknown = NewSprite();
    MonsterData noSprite = Record(9, 0);
    noSprite.sprite.Reset();
    MonsterDatas* catalog = Catalog({Record(0, 0), Record(1, 1, shared), Record(2, 2, shared), Record(1, 3), noSprite});
    // A reference to the catalog's own list, since the lookups return pointers into it. Comparing
    // addresses tells apart records that share a key or a sprite.
    const std::vector<MonsterData>& records = catalog->datas();

    EXPECT_EQ(Datas<MonsterData>::Instance(), catalog);
    EXPECT_EQ(catalog->GetData(shared), &records[1]);
    EXPECT_EQ(catalog->GetData(records[3].Sprite()), &records[3]);
    EXPECT_EQ(catalog->GetData(unknown), nullptr);
    // nullptr chooses the lookup by sprite and matches the record that has none. A literal 0
    // chooses the lookup by key.
    EXPECT_EQ(catalog->GetData(nullptr), &records[4]);
    // Records 1 and 3 both have key 1, and the earlier one is found.
    EXPECT_EQ(catalog->GetData(1), &records[1]);
    EXPECT_EQ(catalog->GetData(0), &records[0]);
    EXPECT_EQ(catalog->GetData(42), nullptr);
    EXPECT_EQ(records[1].Key(), 1);
    EXPECT_EQ(records[1].evolveKey, 101);
    EXPECT_EQ(records[1].Prefab()->name(), "Monster1");
}

TEST_F(MonsterDatasTest, ASecondCatalogRemovesItself) {
    MonsterDatas* first = Catalog({Record(0, 0)});
    MonsterDatas* second = Catalog({Record(1, 0)});
    // Taken before the frame step, because the pointer to the second catalog can no longer be used
    // once its object is destroyed. The reference then tests false.
    Platform::Ref<Platform::GameObject> secondObject = second->gameObject();
    StepFrames(1);
    EXPECT_EQ(Datas<MonsterData>::Instance(), first);
    EXPECT_FALSE(secondObject);
}

TEST_F(MonsterDatasTest, DrawsByDifficultyGiveEveryDifficultyUpToTheMaximumTheSameChance) {
    // Half of the records have difficulty 0, so a draw that was uniform over records would be easy
    // to tell from one uniform over difficulties. With a maximum of 1, the first would give
    // difficulty 1 about 1000 times in 4000 draws; the second gives 2000.
    MonsterDatas* catalog =
        Catalog({Record(0, 0), Record(1, 0), Record(2, 0), Record(3, 1), Record(4, 2), Record(5, 5)});

    const std::map<int, int> zero = DrawDifficulties(*catalog, 0, 200);
    EXPECT_EQ(zero, (std::map<int, int>{{0, 200}}));

    const std::map<int, int> one = DrawDifficulties(*catalog, 1, 4000);
    EXPECT_NEAR(one.at(1), 2000, 150);
    EXPECT_EQ(one.at(0) + one.at(1), 4000);

    // Difficulties 3 and 4 have no monster: they are left out rather than drawn empty.
    const std::map<int, int> all = DrawDifficulties(*catalog, 5, 4000);
    EXPECT_EQ(all.size(), 4u);
    // Four difficulties share 4000 draws, about 1000 each with a standard deviation near 27, so
    // 120 leaves over four deviations.
    for (int difficulty : {0, 1, 2, 5}) EXPECT_NEAR(all.at(difficulty), 1000, 120) << difficulty;

    // A maximum above the highest difficulty still draws every time, while one below 0 leaves
    // nothing to choose from.
    EXPECT_EQ(DrawDifficulties(*catalog, 9, 100).count(-1), 0u);
    EXPECT_EQ(DrawDifficulties(*catalog, -1, 10), (std::map<int, int>{{-1, 10}}));
}

TEST_F(MonsterDatasTest, DrawsAreRepeatableWithTheSameSeed) {
    MonsterDatas* catalog = Catalog({Record(0, 0), Record(1, 1), Record(2, 1), Record(3, 2)});
    auto draw = [&] {
        std::vector<const MonsterData*> drawn;
        // Alternates the two kinds of draw, so both have to take their numbers from the seeded
        // generator for the sequence to repeat.
        for (int i = 0; i < 50; ++i) drawn.push_back(i % 2 == 0 ? catalog->GetRandomData(2) : catalog->GetRandomData());
        return drawn;
    };
    Platform::Random::InitState(7);
    const std::vector<const MonsterData*> first = draw();
    Platform::Random::InitState(7);
    EXPECT_EQ(draw(), first);
}

TEST_F(MonsterDatasTest, AnEmptyCatalogDrawsAndFindsNothing) {
    MonsterDatas* catalog = Catalog({});
    EXPECT_EQ(catalog->GetRandomData(), nullptr);
    EXPECT_EQ(catalog->GetRandomData(3), nullptr);
    EXPECT_EQ(catalog->GetData(0), nullptr);
    // Finds nothing here because there is no record at all. A catalog holding a record without a
    // sprite would return that one.
    EXPECT_EQ(catalog->GetData(nullptr), nullptr);
}

TEST_F(MonsterDatasTest, ARecordWithoutARankedTemplateIsFoundButNeverDrawnByDifficulty) {
    MonsterData noTemplate = Record(1, 0);
    noTemplate.prefab.Reset();
    MonsterData noMonster = Record(2, 0);
    auto plain = Platform::GameObject::CreateTemplate("Plain");
    noMonster.prefab = templates.emplace_back(std::move(plain)).get();
    MonsterDatas* catalog = Catalog({Record(0, 0), noTemplate, noMonster, Record(3, 6), Record(4, -1)});

    // One message for each record that cannot be ranked: no template, no Monster on it, difficulty
    // 6 and difficulty -1. Only key 0 is left for draws by difficulty.
    EXPECT_EQ(log.Count("has no template with a difficulty from 0 to 5"), 4u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(catalog->GetRandomData(5)->key, 0);
    EXPECT_NE(catalog->GetData(2), nullptr);
}

}  // namespace
}  // namespace Orvane
