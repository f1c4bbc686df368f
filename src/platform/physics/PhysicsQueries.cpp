/*
 * Answers sphere and ray queries against the Bullet world and turns what Bullet reports into
 * colliders and hits. A sphere query runs in two passes: the broadphase gathers actors whose boxes
 * meet the sphere's box, then each of their colliders is measured exactly. Both ray queries go
 * through CastRay, where a RayCollector fills a hit list as Bullet reports results; the
 * nearest-hit query keeps one entry, while the other gathers all of them and sorts afterwards. A
 * group mask built per call decides whether triggers take part.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsActor.h"
#include "platform/physics/PhysicsWorld.h"

namespace Orvane::Platform {

namespace {
// Longest ray cast; "unlimited" rays stop here, well beyond any arena.
constexpr float RAY_LIMIT = 1e5f;

int QueryMask(bool includeTriggers) {
    return PhysicsActor::SOLID_GROUPS | (includeTriggers ? PhysicsActor::TRIGGER_GROUPS : 0);
}

// Relies on the object's user pointer holding its PhysicsActor, which is how a Bullet result finds
// its way back to colliders.
const PhysicsActor& ActorOf(const btCollisionObject* object) {
    return *static_cast<const PhysicsActor*>(object->getUserPointer());
}

bool CreationOrder(const Collider* a, const Collider* b) { return a->serial() < b->serial(); }

struct BoxSearch : btBroadphaseAabbCallback {
    BoxSearch(int mask, std::vector<const PhysicsActor*>& found) : mask(mask), found(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // The broadphase box test does no group filtering of its own, so the mask is applied here.
        if ((proxy->m_collisionFilterGroup & mask) != 0)
            found.push_back(&ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
    int mask;
    std::vector<const PhysicsActor*>& found;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const btVector3& from, const btVector3& to, bool all, int mask, std::vector<RaycastHit>& hits)
        : from(from), to(to), all(all), hits(hits) {
        // Bullet checks ray filters both ways: the object's group must be in this mask, and the
        // object's own mask must include GROUP_QUERY.
        m_collisionFilterGroup = PhysicsActor::GROUP_QUERY;
        m_collisionFilterMask = mask;
        // The default cast is approximate; surface normals of round shapes come out a few tenths of a degree off.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Compound children report their index as the "triangle".
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = ActorOf(result.m_collisionObject).ColliderAt(child);
        // With no collider at that index the fraction stays as it was, so the ray goes on as if
        // nothing had been hit.
        if (collider == nullptr) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const RaycastHit hit{collider, FromBullet(from.lerp(to, result.m_hitFraction)), FromBullet(normal.normalized()),
                             result.m_hitFraction * from.distance(to)};
        m_collisionObject = result.m_collisionObject;
        // Leaving m_closestHitFraction at its starting value keeps Bullet reporting hits at any
        // distance along the ray.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Shrinking the fraction makes Bullet skip anything farther, so a later report is a nearer
        // hit and replaces the entry.
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    btVector3 from, to;
    bool all;
    std::vector<RaycastHit>& hits;
};
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, bool includeTriggers) const {
    std::vector<Collider*> found;
    // Written this way round to turn away NaN as well as negative radii. Radius 0 is a point test.
    if (!(radius >= 0)) return found;
    std::vector<const PhysicsActor*> candidates;
    BoxSearch search(QueryMask(includeTriggers), candidates);
    const btVector3 middle = ToBullet(center), extent(radius, radius, radius);
    _bullet->broadphase().aabbTest(middle - extent, middle + extent, search);
    // An actor's box spans all its colliders, so a candidate may have some, or none, within reach.
    for (const PhysicsActor* actor : candidates) {
        for (int i = 0; i < actor->colliderCount(); ++i) {
            Collider* collider = actor->ColliderAt(i);
            const Vector3 nearest = collider->ClosestPointAt(center, actor->ShapePoseAt(i));
            // Touching counts: with radius 2, a nearest point exactly 2 away gives 4 <= 4.
            if ((nearest - center).sqrMagnitude() <= radius * radius) found.push_back(collider);
        }
    }
    std::sort(found.begin(), found.end(), CreationOrder);
    return found;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::vector<RaycastHit> hits = CastRay(ray, maxDistance, includeTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, bool includeTriggers) const {
    std::vector<RaycastHit> hits = CastRay(ray, maxDistance, includeTriggers, true);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Hits at equal distance fall back to creation order, so the result does not depend on
        // Bullet's reporting order.
        return a.distance != b.distance ? a.distance < b.distance : CreationOrder(a.collider, b.collider);
    });
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, bool includeTriggers, bool all) const {
    std::vector<RaycastHit> hits;
    const Vector3 direction = ray.direction.normalized();
    // An infinite distance becomes RAY_LIMIT, because Bullet needs a finite end point. NaN comes
    // through min unchanged and fails the length test below.
    const float length = std::min(maxDistance, RAY_LIMIT);
    if (direction == Vector3::zero() || !(length > 0)) return hits;
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + direction * length);
    RayCollector collector(from, to, all, QueryMask(includeTriggers), hits);
    _bullet->world().rayTest(from, to, collector);
    return hits;
}

}  // namespace Orvane::Platform
