#include <gtest/gtest.h>

#include <memory>

#include "combat/SpawnEffect.h"
#include "content/EffectParticles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/InstancePool.h"
#include "platform/scene/Ref.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;

class MonsterEffectLifetimeTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        sparks = Content::EffectParticles::OneShot("Sparks", {.burst = 12, .lifetime = 0.3f}, false);
    }
    std::unique_ptr<GameObject> sparks;
};

// A fight spawns sparks at every blow: a copy whose particles are done goes back to the pool and the next blow's sparks
// are that copy again, playing anew where they are spawned.
TEST_F(MonsterEffectLifetimeTest, SparksThatAreDoneAreSpawnedAgainInsteadOfANewCopy) {
    GameObject* first = SpawnEffect(sparks.get(), {1, 0, 0});
    ASSERT_NE(first, nullptr);
    StepFrames(1);
    EXPECT_GT(first->GetComponent<Platform::ParticleSystem>()->particleCount(), 0);

    // duration 0.1 + lifetime 0.3 + margin 0.2
    StepSeconds(0.55f);
    EXPECT_TRUE(first->activeSelf()) << "put away before its particles were done";
    StepSeconds(0.1f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(scene->System<Platform::InstancePool>().idleCount(), 1u);

    GameObject* second = SpawnEffect(sparks.get(), {-3, 0, 2});
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_FLOAT_EQ(second->transform()->position().x, -3);
    EXPECT_GT(second->GetComponent<Platform::ParticleSystem>()->particleCount(), 0);

    // Its next life ends as the first did.
    StepSeconds(0.7f);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(MonsterEffectLifetimeTest, ACopyMadeOutsideThePoolIsDestroyedWhenDone) {
    const Platform::Ref<GameObject> copy = Platform::Instantiate(*sparks);
    StepSeconds(0.7f);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Orvane::Testing
