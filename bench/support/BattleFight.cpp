/*
 * Builds a repeatable battle and advances it frame by frame. The constructor seeds the shared
 * generator, makes sure the roster is registered, creates the services, both dicers and the arena,
 * then places the monsters and warms the fight up. After that Frame is the driver: it makes the
 * optional target choices and throws, then steps the scene once. Monsters, dice and sides are held
 * as refs and tested or fetched through them, so the counts and sums cover just what still exists.
 */
#include "support/BattleFight.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "combat/AMonsterBehaviour.h"
#include "combat/HpBar.h"
#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "content/DiceBuilder.h"
#include "content/MonsterBuilder.h"
#include "core/Cam.h"
#include "core/Game.h"
#include "core/ResourcesManager.h"
// Character.h needs these complete to be copied.
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "dice/Character.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/base/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "progression/DataManager.h"

namespace Orvane::Bench {

using Platform::GameObject;
using Platform::Vector3;

namespace {

constexpr float ARENA = 40;
// Types from the roster, alternated so both sides mix melee and ranged fighters.
const char* const FIGHTERS[] = {"Goblin", "Wolf", "Skeleton", "Imp", "Orc", "Golem"};
constexpr int WARM_UP_FRAMES = 30;
// Two dice a side every 1.5 s: each lives about three seconds (flight, settling, shrinking away).
constexpr int VOLLEY_DICE_PER_SIDE = 2;
constexpr float VOLLEY_PERIOD = 1.5f;
constexpr uint64_t SEED = 1;

// The scene services as the main scene has them: with the registry complete, components created during the
// fight (hit and death effects) do not search the scene for it.
void Services() {
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<Cam>()->nqCamera = camera->AddComponent<Platform::Camera>();
}

void AddBox(GameObject& level, const Vector3& center, const Vector3& size) {
    GameObject* box = GameObject::Create("Box", level.transform());
    box->transform()->SetPosition(center);
    box->AddComponent<Platform::BoxCollider>()->SetSize(size);
}

void Arena(bool obstacles) {
    GameObject* level = GameObject::Create("Arena");
    level->AddComponent<Platform::NavMeshSurface>();
    // Centred half a unit down with a height of 1, the floor has its top at y = 0 and spans -20 to
    // 20 on x and z.
    AddBox(*level, {0, -0.5f, 0}, {ARENA, 1, ARENA});
    if (!obstacles) return;
    for (int i = 0; i < 6; ++i) {
        // Boxes stand at x = -15, -9, -3, 3, 9 and 15, alternately covering z from -2 to 0 and
        // from 0 to 2.
        const float x = -15 + 6.0f * static_cast<float>(i);
        AddBox(*level, {x, 0.75f, i % 2 == 0 ? -1.0f : 1.0f}, {2, 1.5f, 2});
    }
}

}  // namespace

BattleFight::DataDirectory::DataDirectory() {
    // mkdtemp fills in the X's in place, so it needs a writable string, and the path is taken only
    // if the directory was made.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    Platform::Preferences::Shared().Open(path);
}

BattleFight::DataDirectory::~DataDirectory() {
    // The store is closed before its directory goes; the error code keeps a failed removal from
    // throwing out of the destructor.
    Platform::Preferences::Shared().Close();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

BattleFight::BattleFight(const FightSettings& settings) : _settings(settings) {
    Platform::Random::InitState(SEED);
    // Registered resources outlast a fight, so a later one in the same process finds the Goblin
    // and skips the registration.
    if (Platform::Resources::Load<Monster>("Monsters/Goblin") == nullptr) Content::MonsterBuilder::RegisterAll();
    Services();
    Game* game = GameObject::Create("Game")->AddComponent<Game>();
    GameObject* player = GameObject::Create("Player");
    // Kept inactive until both the Character child and the Player component exist, so activation
    // finds the pair complete.
    player->SetActive(false);
    Character* character = GameObject::Create("Character", player->transform())->AddComponent<Character>();
    player->AddComponent<Player>();
    player->SetActive(true);
    Dicer* opponent = GameObject::Create("Opponent")->AddComponent<Dicer>();
    character->transform()->SetPosition({0, 0, -ARENA / 2 - 2});
    opponent->transform()->SetPosition({0, 0, ARENA / 2 + 2});
    _sides[0] = character;
    _sides[1] = opponent;
    Arena(settings.obstacles);
    // ThrowVolley dereferences this template, so it must be built under the same setting that
    // Frame checks before throwing.
    if (settings.volleys) _dieTemplate = Content::DiceBuilder::Build<MonsterDice>(6);

    // Two blocks facing each other across the middle.
    const int perRow = settings.perRow;
    for (int i = 0; i < settings.monsters; ++i) {
        // Monsters 0 and 1 share slot 0, 2 and 3 share slot 1: each pair has the same type and
        // mirrored z. An odd total gives the character's side one more.
        const bool mine = i % 2 == 0;
        const int slot = i / 2;
        // With 20 per row, slots 0 to 19 run from x = -19 to 19 and slot 20 starts a second row at
        // z = ±4.9. The divisor requires perRow to be at least 2.
        const Vector3 at{-ARENA / 2 + 1 + (ARENA - 2) * static_cast<float>(slot % perRow) / static_cast<float>(perRow - 1),
                         0, (mine ? -1.0f : 1.0f) * (4 + 0.9f * static_cast<float>(slot / perRow))};
        const char* fighter = FIGHTERS[static_cast<size_t>(slot) % std::size(FIGHTERS)];
        Monster* original = Platform::Resources::Load<Monster>(std::string("Monsters/") + fighter);
        Monster* monster = Platform::Instantiate(*original, at, Platform::Quaternion::identity());
        monster->hp = 1e9f;
        monster->SetOwner(mine ? static_cast<Dicer*>(character) : opponent);
        if (!settings.hpBars)
            if (HpBar* bar = monster->gameObject()->GetComponentInChildren<HpBar>(true))
                Platform::Object::Destroy(bar->gameObject());
        if (settings.monsterSpeed > 0)
            if (auto* agent = monster->GetComponent<Platform::NavMeshAgent>()) agent->SetSpeed(settings.monsterSpeed);
        // Called last, once hit points, owner, bar and speed are settled.
        monster->Active();
        _monsters.emplace_back(monster);
    }
    _scene.Step(FRAME);
    game->SetState(Game::States::Playing);
    // Warming up through Frame applies the per-frame settings too: the countdown starts at 0, so
    // the first volley is thrown in the first of these frames.
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Frame();
}

// Members are destroyed in reverse order of declaration, so the scene goes while the preference
// store is still open.
BattleFight::~BattleFight() = default;

void BattleFight::Frame() {
    if (_settings.retargetEveryFrame)
        for (const auto& monster : _monsters)
            if (Monster* live = monster.Get())
                if (AMonsterBehaviour* behaviour = live->aMonsterBehaviour()) behaviour->Aggro();
    if (_settings.volleys) {
        _untilVolley -= FRAME;
        if (_untilVolley <= 0) {
            ThrowVolley();
            // Adding the period instead of assigning it carries the overshoot over, which keeps
            // volleys about 90 frames apart on average.
            _untilVolley += VOLLEY_PERIOD;
        }
    }
    _scene.Step(FRAME);
}

void BattleFight::ThrowVolley() {
    // Drops refs to dice that are gone, so the list does not grow with every volley.
    std::erase_if(_dice, [](const Platform::Ref<GameObject>& die) { return !die; });
    for (int side = 0; side < 2; ++side) {
        Dicer* dicer = _sides[side].Get();
        const float towardsMiddle = side == 0 ? 1.0f : -1.0f;
        for (int k = 0; k < VOLLEY_DICE_PER_SIDE; ++k) {
            // Side 0 throws from z = -18 towards positive z, side 1 from 18 towards negative z.
            const Vector3 from{Platform::Random::Range(-12.0f, 12.0f), 2, -towardsMiddle * (ARENA / 2 - 2)};
            GameObject* copy = Platform::Instantiate(*_dieTemplate, from, Platform::Quaternion::identity());
            auto* die = copy != nullptr ? copy->GetComponent<MonsterDice>() : nullptr;
            if (die == nullptr) continue;
            die->SetOwner(dicer);
            die->Throw({Platform::Random::Range(-0.3f, 0.3f), 0, towardsMiddle});
            _dice.emplace_back(copy);
        }
    }
}

double BattleFight::Fingerprint() const {
    double sum = 0;
    for (const auto& monster : _monsters)
        if (const Monster* live = monster.Get()) {
            // Widening x first makes the whole addition run in double.
            const Vector3 at = live->transform()->position();
            sum += static_cast<double>(at.x) + at.y + at.z;
        }
    return sum;
}

int BattleFight::diceAlive() const {
    int alive = 0;
    for (const auto& die : _dice) alive += die ? 1 : 0;
    return alive;
}

}  // namespace Orvane::Bench
