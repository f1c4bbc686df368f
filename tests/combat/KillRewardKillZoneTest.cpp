/*
 * Checks what a kill zone does to the things that touch it. The tests call the zone's trigger and
 * collision handlers directly instead of letting physics run, so the contact data is under their
 * control. The crate records the calls it receives, and a marker on the effect template lets the
 * spawned copies be counted and located.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/IDestructible.h"
#include "combat/Kill.h"
#include "combat/KillRewardFixture.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

class Crate : public Platform::Component, public IDestructible {
public:
    struct Call {
        bool ejection;
        int force;
        Vector3 forceSource;
    };
    // Kept as a list rather than a flag, so a test can tell one call from two and compare the
    // arguments of each.
    std::vector<Call> calls;
    void Destructible(bool ejection, int force, const Vector3& forceSource) override {
        calls.push_back({ejection, force, forceSource});
    }
};

class KillEffectMarker : public Platform::Component {};

// A kill zone at (1, 0, 0) and a destructible crate whose collider sits on a child at (4, 0, 0).
class KillZoneTest : public KillRewardFixture {
protected:
    void SetUp() override {
        KillRewardFixture::SetUp();
        effect = GameObject::CreateTemplate("KillFx");
        effect->AddComponent<KillEffectMarker>();
        GameObject* zoneObject = Create("Zone");
        zoneObject->transform()->SetPosition({1, 0, 0});
        zone = zoneObject->AddComponent<Kill>();
        zone->fx = effect.get();
        zone->ejection = true;
        zone->force = 7;
        GameObject* crateObject = Create("Crate");
        crate = crateObject->AddComponent<Crate>();
        part = Create("Part", crateObject->transform());
        // The collider sits on the child while Crate sits on its parent at the origin, so the zone
        // has to search upwards from the collider to find it.
        part->transform()->SetPosition({4, 0, 0});
        collider = part->AddComponent<Platform::SphereCollider>();
        // With the centre at x = 4 and a radius of 0.5, the point nearest to the zone at x = 1 is
        // x = 3.5, where the trigger test expects the effect.
        collider->SetRadius(0.5f);
        collider->SetIsTrigger(true);
    }

    std::vector<KillEffectMarker*> Effects() const { return scene->FindObjectsOfType<KillEffectMarker>(); }

    std::unique_ptr<GameObject> effect;
    Kill* zone = nullptr;
    Crate* crate = nullptr;
    GameObject* part = nullptr;
    Platform::SphereCollider* collider = nullptr;
};

TEST_F(KillZoneTest, ATouchDestroysTheDestructibleAboveTheColliderAndSpawnsTheEffectAtTheContact) {
    zone->OnTriggerEnter(*collider);
    ASSERT_EQ(crate->calls.size(), 1u);
    EXPECT_TRUE(crate->calls[0].ejection);
    EXPECT_EQ(crate->calls[0].force, 7);
    EXPECT_NEAR((crate->calls[0].forceSource - Vector3(1, 0, 0)).magnitude(), 0, 1e-5f);
    ASSERT_EQ(Effects().size(), 1u);
    const Platform::Transform* spawned = Effects()[0]->transform();
    EXPECT_NEAR((spawned->position() - Vector3(3.5f, 0, 0)).magnitude(), 0, 1e-4f) << "closest point to the zone";
    EXPECT_EQ(spawned->parent(), game->map()->transform());

    // Deliberately far from both objects, so the effect can only end up there if the position is
    // taken from the contact and not from the closest point.
    const Platform::ContactPoint contact{{9, 8, 7}};
    Platform::Collision collision;
    collision.collider = collider;
    collision.gameObject = part;
    // The span only refers to the local contact, which must therefore stay alive until the handler
    // has returned.
    collision.contacts = std::span<const Platform::ContactPoint>(&contact, 1);
    zone->OnCollisionEnter(collision);
    // The same crate is reported a second time: the zone does not remember what it has already
    // struck.
    ASSERT_EQ(crate->calls.size(), 2u);
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_NEAR((Effects()[1]->transform()->position() - Vector3(9, 8, 7)).magnitude(), 0, 1e-4f);
}

TEST_F(KillZoneTest, NothingHappensForItsOriginAnotherKillZoneOrAnObjectWithoutDestructible) {
    zone->origin = part;
    zone->OnTriggerEnter(*collider);
    // Cleared so that the next case is not ignored merely because the part is still the origin.
    zone->origin.Reset();

    // The crate is still above this collider, so the second Kill on the part is the only thing
    // that can stop the call. It stays there, which is why the last case uses a separate object.
    part->AddComponent<Kill>();
    zone->OnTriggerEnter(*collider);

    GameObject* rock = Create("Rock");
    zone->OnTriggerEnter(*rock->AddComponent<Platform::SphereCollider>());

    EXPECT_TRUE(crate->calls.empty());
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace Orvane::Testing
