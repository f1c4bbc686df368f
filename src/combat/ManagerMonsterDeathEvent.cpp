/*
 * Gathers the OnDeath of each subscribed monster into one OnMonsterDeath event. Monster::Start
 * asks for the subscription, so Instance must be set by then, or that monster's death is not
 * relayed.
 */
#include "combat/ManagerMonsterDeathEvent.h"

#include "combat/Monster.h"
#include "platform/base/Log.h"

namespace Orvane {

Platform::Ref<ManagerMonsterDeathEvent> ManagerMonsterDeathEvent::Instance;

void ManagerMonsterDeathEvent::Awake() {
    NQBehaviour::Awake();
    if (Instance) {
        Platform::Log::Error("combat", "wtf, we have two ManagerMonsterDeathEvent");
        // The first relay keeps Instance.
        return;
    }
    Instance = this;
}

void ManagerMonsterDeathEvent::RequestSubscribe(Monster* monsterRequesting) {
    if (monsterRequesting == nullptr) return;
    // A monster copied from a live one already carries the original's subscription.
    monsterRequesting->OnDeath.Remove(this, &ManagerMonsterDeathEvent::RelayDeath);
    monsterRequesting->OnDeath.Add(this, &ManagerMonsterDeathEvent::RelayDeath);
}

// Listeners run inside Monster::Die, while the monster still exists and has just begun to shrink.
void ManagerMonsterDeathEvent::RelayDeath(Monster* monster) { OnMonsterDeath.Raise(monster); }

}  // namespace Orvane
