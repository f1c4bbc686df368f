/*
 * Starts a timer on each enable and, when it runs out, gives the object up.
 */
#include "content/MonsterEffectLifetime.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/InstancePool.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

void MonsterEffectLifetime::OnEnable() {
    // Every life of a pooled copy starts here.
    InvokeCallback(lifetime, [this] { End(); });
}

void MonsterEffectLifetime::End() {
    Platform::GameObject* effect = gameObject();
    auto* pool = effect->scene()->FindSystem<Platform::InstancePool>();
    // A pool that returns false has not taken the object, so it is destroyed, as it is without a
    // pool.
    if (pool == nullptr || !pool->PutAway(*effect)) Platform::Object::Destroy(effect);
}

}  // namespace Orvane::Content
