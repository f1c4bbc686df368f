/*
 * Looks up the AMonster on its own object once, at creation, and hands each update to the
 * subclass's Action.
 */
#include "combat/AMonsterBehaviour.h"

#include "combat/AMonster.h"
#include "services/AdsManager.h"

namespace Orvane {

void AMonsterBehaviour::Awake() {
    NQBehaviour::Awake();
    aMonster = GetComponent<AMonster>();
}

void AMonsterBehaviour::Update() {
    if (GameShell::AdsManager::AnyFullScreenVisible()) return;
    Action();
}

}  // namespace Orvane
