// One frame of a battle: every monster of two sides chooses its target (a scan of all monsters and dicers), re-issues
// its destination (a path query), swings and lands blows through its animation, and the crowd steps; with the second
// argument 1 every monster also keeps its hit-point bar up to date and turned to the camera (0: the bars removed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/HpBar.h"
#include "combat/Monster.h"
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
#include "platform/base/Log.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"

namespace {

using namespace Orvane;
using Platform::GameObject;
using Platform::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float ARENA = 40;
// Types from the roster, alternated so both sides mix melee and ranged fighters.
const char* const FIGHTERS[] = {"Goblin", "Wolf", "Skeleton", "Imp", "Orc", "Golem"};

// A progress store of its own, removed afterwards.
struct DataDirectory {
    std::filesystem::path path;
    DataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        Platform::Preferences::Shared().Open(path);
    }
    ~DataDirectory() {
        Platform::Preferences::Shared().Close();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

struct Battle {
    Platform::LogCapture quiet;
    DataDirectory data;
    Platform::Scene scene;

    // The scene services as the main scene has them: with the registry complete, components created during the
    // fight (hit and death effects) do not search the scene for it.
    static void Services() {
        GameObject::Create("DataManager")->AddComponent<DataManager>();
        GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<Cam>()->nqCamera = camera->AddComponent<Platform::Camera>();
    }

    Battle(int monsters, bool bars) {
        if (Platform::Resources::Load<Monster>("Monsters/Goblin") == nullptr) Content::MonsterBuilder::RegisterAll();
        Services();
        Game* game = GameObject::Create("Game")->AddComponent<Game>();
        GameObject* player = GameObject::Create("Player");
        player->SetActive(false);
        Character* character = GameObject::Create("Character", player->transform())->AddComponent<Character>();
        player->AddComponent<Player>();
        player->SetActive(true);
        Dicer* opponent = GameObject::Create("Opponent")->AddComponent<Dicer>();
        character->transform()->SetPosition({0, 0, -ARENA / 2 - 2});
        opponent->transform()->SetPosition({0, 0, ARENA / 2 + 2});

        GameObject* level = GameObject::Create("Arena");
        level->AddComponent<Platform::NavMeshSurface>();
        GameObject* floor = GameObject::Create("Floor", level->transform());
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({ARENA, 1, ARENA});

        // Two blocks facing each other across the middle.
        const int perRow = 20;
        for (int i = 0; i < monsters; ++i) {
            const bool mine = i % 2 == 0;
            const int slot = i / 2;
            const Vector3 at{-ARENA / 2 + 1 + (ARENA - 2) * static_cast<float>(slot % perRow) / (perRow - 1), 0,
                             (mine ? -1.0f : 1.0f) * (4 + 0.9f * static_cast<float>(slot / perRow))};
            const char* fighter = FIGHTERS[static_cast<size_t>(slot) % std::size(FIGHTERS)];
            Monster* original = Platform::Resources::Load<Monster>(std::string("Monsters/") + fighter);
            Monster* monster = Platform::Instantiate(*original, at, Platform::Quaternion::identity());
            // Nobody dies: the measure is of a steady fight.
            monster->hp = 1e9f;
            monster->SetOwner(mine ? static_cast<Dicer*>(character) : opponent);
            if (!bars)
                if (HpBar* bar = monster->gameObject()->GetComponentInChildren<HpBar>(true))
                    Platform::Object::Destroy(bar->gameObject());
            monster->Active();
        }
        scene.Step(FRAME);
        game->SetState(Game::States::Playing);
        for (int frame = 0; frame < 30; ++frame) scene.Step(FRAME);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) battle.scene.Step(FRAME);
    state.counters["monsters"] = static_cast<double>(state.range(0));
    state.counters["per_monster"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{50, 200, 800}, {0, 1}})
    ->ArgNames({"monsters", "bars"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
