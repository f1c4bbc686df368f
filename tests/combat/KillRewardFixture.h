/*
 * Sets up the scene in which killing an opponent's monster sends a bonus die to the player's left
 * hand. SetUp builds the services, the relay, the character with its two hands and the opponent,
 * then runs one frame and starts the game. Tests make a monster, kill it and watch the result
 * through Flights and the left hand. The dice and effect templates are owned here, while the
 * character receives plain pointers to them, so they have to outlive its use of them.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/DiceOnKillBonus.h"
#include "combat/ManagerMonsterDeathEvent.h"
#include "combat/Monster.h"
#include "content/DiceBuilder.h"
#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/DiceDataAsset.h"
#include "dice/Hand.h"
#include "dice/TestDice.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// Copies of the reward effect carry one.
class BonusEffectMarker : public Platform::Component {};

// The relay, the game services, the player's character with both hands (D6 and D8 templates, a reward effect) and an
// opponent dicer, with the game playing.
class KillRewardFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        for (int faces : {6, 8, 10}) templates.push_back(Content::DiceBuilder::Build<TestDice>(faces));
        vfxTemplate = Platform::GameObject::CreateTemplate("VfxDiceBonus");
        vfxTemplate->AddComponent<BonusEffectMarker>();
        // A scale other than one lets a test tell multiplying the effect's own scale from
        // overwriting it: 0.5 times 4 is 2.
        vfxTemplate->transform()->SetLocalScale(Platform::Vector3::one() * 0.5f);

        relay = Create("ManagerMonsterDeathEvent")->AddComponent<ManagerMonsterDeathEvent>();
        dataManager = Create("DataManager")->AddComponent<DataManager>();
        resourcesManager = Create("ResourcesManager")->AddComponent<ResourcesManager>();
        resourcesManager->maps().resize(1);
        Platform::GameObject* camera = Create("Camera");
        cam = camera->AddComponent<Cam>();
        cam->nqCamera = camera->AddComponent<Platform::Camera>();
        game = Create("Game")->AddComponent<Game>();

        Platform::GameObject* playerObject = Create("Player");
        // Kept inactive until the dice, the effect and both hands are assigned, so that the
        // components below it wake up with everything in place.
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Player>();
        Platform::GameObject* characterObject = Create("Character", playerObject->transform());
        characterObject->transform()->SetPosition({0, 0, -8});
        character = characterObject->AddComponent<Character>();
        character->SetPrefabs(6, Template(6), Template(6));
        character->SetPrefabs(8, Template(8), Template(8));
        character->SetPrefabs(10, Template(10), Template(10));
        character->SetVfxDiceBonus(vfxTemplate.get());
        left = AddHand(*characterObject, "LeftHand");
        character->SetLeftHand(left);
        character->SetRightHand(AddHand(*characterObject, "RightHand"));
        playerObject->SetActive(true);

        opponent = Create("Opponent")->AddComponent<Dicer>();
        opponent->transform()->SetPosition({0, 0, 8});
        // The character registers with the relay in its first frame. A kill before that would go
        // unheard, so the frame comes before play starts.
        StepFrames(1);
        game->SetState(Game::States::Playing);
    }

    // Finds a template by its number of faces. Only 6, 8 and 10 are built in SetUp; any other
    // number gives null, which AddHand would dereference.
    TestDice* Template(int faces) const {
        for (const auto& root : templates)
            if (auto* dice = root->GetComponent<TestDice>(); dice->Faces().size() == static_cast<size_t>(faces))
                return dice;
        return nullptr;
    }

    Hand* AddHand(Platform::GameObject& dicer, const char* name) {
        Platform::GameObject* object = Create(name, dicer.transform());
        object->AddComponent<Clock>();
        auto* hand = object->AddComponent<Hand>();
        Platform::GameObject* parent = Create("DiceParent", object->transform());
        parent->transform()->SetLocalPosition({0, 1, 1});
        // The reserve die is a copy of the six-faced template, switched off so that it does not
        // act as a die in the scene.
        Dice* reserve = Platform::Instantiate(*Template(6), parent->transform());
        reserve->gameObject()->SetActive(false);
        hand->SetReserveDice(reserve);
        return hand;
    }

    // A monster of `owner`'s side past its first frame, one blow from death.
    Monster* MakeMonster(Dicer* owner, const Platform::Vector3& position = {2, 0, 0}) {
        Platform::GameObject* object = Create("Monster");
        object->transform()->SetPosition(position);
        Monster* monster = object->AddComponent<Monster>();
        monster->hp = 1;
        monster->SetOwner(owner);
        // This steps the whole scene, so flights already under way advance too, and two kills that
        // each make their own monster are at least a frame apart.
        StepFrames(1);
        return monster;
    }

    static void KillMonster(Monster* monster) { monster->TakeDamage(10); }

    // A flight that has been destroyed is no longer found, which is why tests wait for an empty
    // result to know that the die has landed.
    std::vector<DiceOnKillBonus*> Flights() const { return scene->FindObjectsOfType<DiceOnKillBonus>(); }

    // Throws the left stack and waits until it has left the hand.
    void EmptyLeftStack() {
        left->ThrowDicePreview({0, 500, 0});
        StepSeconds(0.3f);
        // A failed assertion here leaves only this helper, not the calling test, so callers that
        // depend on the count check it again.
        ASSERT_EQ(left->NbDicesStacked(), 0);
    }

    std::vector<std::unique_ptr<Platform::GameObject>> templates;
    std::unique_ptr<Platform::GameObject> vfxTemplate;
    ManagerMonsterDeathEvent* relay = nullptr;
    Character* character = nullptr;
    Hand* left = nullptr;
    Dicer* opponent = nullptr;
};

}  // namespace Orvane::Testing
