/*
 * Follows one mole from its rise to its removal, then checks when a spawner sends moles and to
 * which holes. The first test samples the height at fixed times and watches a Ref that turns false
 * once the object is gone. The second records each spawn through OnSpawn, before and after the
 * game is set to Playing.
 */
#include <gtest/gtest.h>

#include "arena/MoleBonus.h"
#include "arena/MoleSpawner.h"
#include "core/Game.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

class MoleBonusTest : public SceneFixture {};

TEST_F(MoleBonusTest, PopsUpStaysAndSinksBelowWhereItStarted) {
    Platform::GameObject* object = Create("Mole");
    object->transform()->SetPosition({1, -2, 3});
    object->AddComponent<MoleBonus>();
    Platform::Ref<Platform::GameObject> mole = object;
    const struct {
        float at;  // seconds after appearing
        float height;
    } track[] = {{0.35f, 0.5f}, {2, 0.5f}, {4.95f, 0.5f}};
    float elapsed = 0;
    for (const auto& point : track) {
        SCOPED_TRACE(point.at);
        // The track holds times since the start, so only the difference is stepped: 0.35 s, then
        // 1.65 s, then 2.95 s.
        StepSeconds(point.at - elapsed);
        elapsed = point.at;
        ASSERT_TRUE(mole);
        EXPECT_NEAR(mole->transform()->position().y, point.height, 1e-3f);
    }
    float lastHeight = 0;
    const float gone = TimeUntil(
        [&] {
            // Keeps the height of the last frame in which the mole still exists, since it cannot
            // be read after the removal.
            if (mole) lastHeight = mole->transform()->position().y;
            return !mole;
        },
        1);
    EXPECT_NEAR(elapsed + gone, 5.5f, 0.05f) << "gone 5.5 s after appearing";
    EXPECT_NEAR(lastHeight, -2.5f, 0.02f) << "half a unit below where it started";
}

TEST_F(MoleBonusTest, TheSpawnerSendsMolesOnlyWhileAGameIsPlayed) {
    Game* game = Create("Game")->AddComponent<Game>();
    // The template stays owned by this local, which has to outlive the stepping below, as the
    // spawner copies from it.
    std::unique_ptr<Platform::GameObject> original = Platform::GameObject::CreateTemplate("Mole");
    original->AddComponent<MoleBonus>();
    Platform::GameObject* holes = Create("Holes");
    auto* spawner = holes->AddComponent<MoleSpawner>();
    spawner->_mole = original.get();
    spawner->_interval = 2;
    spawner->_holes = {{-3, 0, 0}, {3, 0, 0}};
    std::vector<float> spawnedAt;
    spawner->OnSpawn.Add([&](Platform::GameObject* mole) { spawnedAt.push_back(mole->transform()->position().x); });
    StepSeconds(3);
    EXPECT_TRUE(spawnedAt.empty()) << "none before the game starts";
    game->SetState(Game::States::Playing);
    // Room for two spawns at an interval of 2 s, expected in the order of the hole list.
    StepSeconds(4.1f);
    EXPECT_EQ(spawnedAt, (std::vector<float>{-3, 3}));
}

}  // namespace
}  // namespace Orvane::Testing
