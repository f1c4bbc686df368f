#pragma once

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class Monster;

// The scene's single relay of monster deaths, so listeners need not subscribe to every monster.
class ManagerMonsterDeathEvent : public NQBehaviour {
public:
    // The first live relay of the scene; a destroyed one counts as absent.
    static Platform::Ref<ManagerMonsterDeathEvent> Instance;

    Platform::Event<Monster*> OnMonsterDeath;

    // Relays the monster's OnDeath; asking again does not relay it twice.
    void RequestSubscribe(Monster* monsterRequesting);

protected:
    void Awake() override;

private:
    void RelayDeath(Monster* monster);
};

}  // namespace Orvane
