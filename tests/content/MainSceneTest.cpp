#include <gtest/gtest.h>

#include "combat/MonsterDice.h"
#include "content/MainScene.h"
#include "dice/Face.h"
#include "progression/BuffDatas.h"
#include "progression/MonsterDatas.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Content {
namespace {

class MainSceneTest : public Testing::GameSceneFixture {};

TEST_F(MainSceneTest, BuildsTheCatalogsAndAMonsterDieOfEveryTypeShowingMonstersOfTheCatalog) {
    ASSERT_TRUE(MainScene::Build());
    StepFrames(1);
    MonsterDatas* monsters = Platform::Scene::Active()->FindObjectOfType<MonsterDatas>();
    ASSERT_NE(monsters, nullptr);
    EXPECT_NE(Platform::Scene::Active()->FindObjectOfType<BuffDatas>(), nullptr);
    for (int faces : {2, 4, 6, 8, 10, 12}) {
        SCOPED_TRACE(faces);
        auto* dice = Platform::Resources::Load<MonsterDice>("Dice/D" + std::to_string(faces) + "Monster");
        ASSERT_NE(dice, nullptr);
        ASSERT_EQ(dice->Faces().size(), static_cast<size_t>(faces));
        for (const auto& face : dice->Faces()) {
            ASSERT_TRUE(face);
            EXPECT_NE(monsters->GetData(face->GetSprite()), nullptr) << "every face names a catalog monster";
        }
    }
    EXPECT_EQ(NQBehaviour::GAME->state(), Game::States::Home);
}

}  // namespace
}  // namespace Orvane::Content
