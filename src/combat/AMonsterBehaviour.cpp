#include "combat/AMonsterBehaviour.h"

#include "combat/AMonster.h"
#include "combat/IFullScreenAdvertisement.h"

namespace Orvane {

void AMonsterBehaviour::Awake() {
    NQBehaviour::Awake();
    aMonster = GetComponent<AMonster>();
}

void AMonsterBehaviour::Update() {
    if (IFullScreenAdvertisement::AnyVisible()) return;
    Action();
}

}  // namespace Orvane
