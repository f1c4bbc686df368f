/*
 * Runs a tornado through its growing, raging and collapsing among monsters of both sides. Fighter
 * builds the monsters and counts their deaths in a shared map, while MakeTornado keeps a Ref that
 * shows when the tornado has removed itself. The tests step the scene to chosen moments of that
 * course and compare who is caught, how many hit points are lost and who dies.
 */
#include <gtest/gtest.h>

#include <map>

#include "arena/Tornado.h"
#include "combat/CombatFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

class TornadoTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
    }

    // A fighter with a body the tornado can lift, as the monster templates have; `extraCollider` gives it a second
    // collider, which the tornado's search finds as a second entry.
    Monster* Fighter(Dicer* owner, const Vector3& at, float hp, bool extraCollider = false) {
        Platform::GameObject* object = Create("Fighter");
        // Kept inactive while it is put together, so that its components first become active as a
        // complete set, with position and body already configured.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<Platform::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetDrag(2.5f);
        object->AddComponent<Platform::CapsuleCollider>();
        if (extraCollider)
            Create("Head", object->transform())->AddComponent<Platform::SphereCollider>()->SetCenter({0, 1.5f, 0});
        AddMonsterComponents(*object, {hp});
        object->SetActive(true);
        Monster* monster = object->GetComponent<Monster>();
        monster->SetOwner(owner);
        monster->Active();
        monster->OnDeath.Add([this](Monster* dead) { ++deaths[dead]; });
        return monster;
    }

    Tornado* MakeTornado(float radius) {
        Platform::GameObject* object = Create("Tornado");
        tornadoObject = object;
        Tornado* tornado = object->AddComponent<Tornado>();
        tornado->_tornadoRadius = radius;
        return tornado;
    }

    // A caught monster is recognised by its behaviour being switched off.
    static bool Idle(Monster* monster) { return !monster->aMonsterBehaviour()->enabled(); }

    std::map<Monster*, int> deaths;
    Platform::Ref<Platform::GameObject> tornadoObject;
};

TEST_F(TornadoTest, CatchesOnlyTheOpponentsMonstersInItsRadiusAndKillsEachOnceAtItsCollapse) {
    // At distance 8 `outside` is beyond the radius of 5, while `ours`, about 1.4 away, is well
    // within it and can be spared only for its owner.
    Monster* caught = Fighter(opponent, {1, 0, 0}, 50);
    Monster* twoColliders = Fighter(opponent, {0, 0, -1}, 50, true);
    Monster* outside = Fighter(opponent, {8, 0, 0}, 50);
    Monster* ours = Fighter(character, {-1, 0, 1}, 50);
    Tornado* tornado = MakeTornado(5);
    int announced = 0;
    tornado->OnCatch.Add([&](Monster*) { ++announced; });

    StepSeconds(1.5f);
    EXPECT_FALSE(Idle(caught)) << "nothing is caught while it grows";
    EXPECT_FLOAT_EQ(caught->hp, 50);

    StepSeconds(1.5f);
    EXPECT_TRUE(Idle(caught));
    EXPECT_TRUE(Idle(twoColliders));
    EXPECT_FALSE(caught->rigidbody()->isKinematic());
    EXPECT_GT(caught->transform()->position().y, 0.05f) << "pulled up the funnel";
    // About a second of ticks at 3 hit points a second; the monster listed twice takes them twice.
    EXPECT_NEAR(caught->hp, 50 - 3, 0.7f);
    EXPECT_NEAR(twoColliders->hp, 50 - 6, 1.4f);
    for (Monster* untouched : {outside, ours}) {
        EXPECT_FALSE(Idle(untouched));
        EXPECT_TRUE(untouched->rigidbody()->isKinematic());
        EXPECT_FLOAT_EQ(untouched->hp, 50);
    }
    // Two announcements for three collider entries: the monster listed twice is announced once,
    // even though it takes double damage.
    EXPECT_EQ(announced, 2);

    // The ticks alone could not kill by now, 7.2 s in: 50 hit points last over 16 s at 3 a second
    // and over 8 s at 6, so the deaths come from the collapse.
    StepSeconds(4.2f);
    EXPECT_FALSE(tornadoObject) << "it removes itself after growing, raging and collapsing";
    EXPECT_EQ(deaths[caught], 1);
    EXPECT_EQ(deaths[twoColliders], 1);
    // Uses count, because operator[] would insert an entry for a monster that never died. The
    // pointers serve only as keys here, so a removed monster does no harm.
    EXPECT_EQ(deaths.count(outside), 0u);
    EXPECT_EQ(deaths.count(ours), 0u);
    EXPECT_FLOAT_EQ(ours->hp, 50);
    EXPECT_EQ(announced, 2);
}

TEST_F(TornadoTest, WithNoRadiusItCatchesNothing) {
    // With just 5 hit points, less than two seconds of ticks would already kill it, so even a
    // brief catch would show.
    Monster* nearby = Fighter(opponent, {1.5f, 0, 0}, 5);
    MakeTornado(0);
    StepSeconds(7.5f);
    EXPECT_FALSE(tornadoObject);
    EXPECT_FALSE(Idle(nearby));
    EXPECT_FLOAT_EQ(nearby->hp, 5);
}

}  // namespace
}  // namespace Orvane::Testing
