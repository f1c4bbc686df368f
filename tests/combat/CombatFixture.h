#pragma once

#include <string>
#include <vector>

#include "combat/AgentController.h"
#include "combat/AggressiveBehaviour.h"
#include "combat/Monster.h"
#include "core/Game.h"
// Character.h needs these complete to be copied.
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "dice/Character.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/AdServices.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {

// Counts copies of an effect template: every copy carries one.
class EffectMarker : public Platform::Component {};

struct MonsterSettings {
    float hp = 3;
    float range = 5;
    float attackSpeed = 1;
    int damages = 1;
    bool navigates = false;  // with a navigation agent and its controller
    float agentSpeed = 2;
};

// The two sides of a fight: the game (set to Playing), the player with its character and decoy, and the opponent
// dicer. Monsters are assembled the way the content builds them.
class CombatFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AdServices::Start(servicesDirectory.path());
        // The local network initialises and loads in its first frame.
        StepFrames(1);
    }

    // A real interstitial over the fight, and its close button pressed.
    void ShowAdvertisement() {
        AdServices::ShowInterstitial([this] { StepFrames(1); });
    }
    void CloseAdvertisement() {
        AdServices::Close();
    }

    // `characterOnPlayer`: the character sits on the player's own object rather than on a child.
    void BuildSides(bool characterOnPlayer = false) {
        game = Create("Game")->AddComponent<Game>();
        Platform::GameObject* playerObject = Create("Player");
        playerObject->SetActive(false);
        Platform::GameObject* characterObject =
            characterOnPlayer ? playerObject : Create("Character", playerObject->transform());
        character = characterObject->AddComponent<Character>();
        decoy = Create("Decoy")->AddComponent<Dicer>();
        character->_dummy = decoy;
        player = playerObject->AddComponent<Player>();
        playerObject->SetActive(true);
        opponent = Create("Opponent")->AddComponent<Dicer>();
        // Far off, out of every fight unless a test brings them in.
        Place(character, {0, 0, -100});
        Place(decoy, {0, 0, -100});
        Place(opponent, {0, 0, 100});
        StepFrames(1);
        game->SetState(Game::States::Playing);
    }

    // A 60 × 60 walkable floor whose top is y = 0, centred on the origin.
    void BuildArena() {
        Platform::GameObject* level = Create("Arena");
        level->AddComponent<Platform::NavMeshSurface>();
        Platform::GameObject* floor = Create("Floor", level->transform());
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({60, 1, 60});
    }

    static void Place(Platform::Component* component, const Platform::Vector3& position) {
        component->transform()->SetPosition(position);
    }

    // An effect template whose copies the test can count.
    Platform::GameObject* EffectTemplate(const char* name) {
        effectTemplates.push_back(Platform::GameObject::CreateTemplate(name));
        effectTemplates.back()->AddComponent<EffectMarker>();
        return effectTemplates.back().get();
    }

    int CountCopiesOf(const Platform::GameObject* effect) const {
        int count = 0;
        for (EffectMarker* marker : scene->FindObjectsOfType<EffectMarker>())
            if (marker->gameObject()->name() == effect->name() + "(Clone)") ++count;
        return count;
    }

    // Fills the object the way a template is: every component first, then the creation hooks all at once.
    static void AddMonsterComponents(Platform::GameObject& object, const MonsterSettings& settings) {
        if (settings.navigates) object.AddComponent<Platform::NavMeshAgent>()->SetSpeed(settings.agentSpeed);
        Monster* monster = object.AddComponent<Monster>();
        monster->hp = settings.hp;
        monster->range = settings.range;
        monster->attackSpeed = settings.attackSpeed;
        monster->damages = settings.damages;
        object.AddComponent<AggressiveBehaviour>();
        if (settings.navigates) object.AddComponent<AgentController>();
    }

    Monster* MakeMonster(Dicer* owner, const Platform::Vector3& position, const MonsterSettings& settings = {},
                         bool active = true) {
        Platform::GameObject* object = Create("Monster");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        AddMonsterComponents(*object, settings);
        object->SetActive(true);
        Monster* monster = object->GetComponent<Monster>();
        monster->SetOwner(owner);
        if (active) monster->Active();
        return monster;
    }

    static AMonsterBehaviour* Behaviour(Monster* monster) { return monster->aMonsterBehaviour(); }

    TemporaryDirectory servicesDirectory;
    std::vector<std::unique_ptr<Platform::GameObject>> effectTemplates;
    Game* game = nullptr;
    Player* player = nullptr;
    Character* character = nullptr;
    Dicer* decoy = nullptr;
    Dicer* opponent = nullptr;
};

}  // namespace Orvane::Testing
