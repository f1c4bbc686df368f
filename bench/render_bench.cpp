// Frames of the OpenGL renderer at the phone's half resolution on an offscreen image: the main scene with its standard
// arena, 40 monsters and 10 dice lying about. On a machine without a display this is Mesa's llvmpipe.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <iterator>
#include <memory>
#include <string>

#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "content/MainScene.h"
#include "core/Game.h"
#include "core/Map.h"
// Character.h needs these complete to be copied.
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Orvane;
using Platform::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 624, HEIGHT = 1344;
constexpr int MONSTERS = 40, DICE = 10;
const char* const ROSTER[] = {"Goblin", "Wolf", "Skeleton", "Imp", "Orc", "Golem", "Slime", "Dragon"};

struct Arena {
    Platform::LogCapture quiet;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::GlBackend> backend;
    std::unique_ptr<Platform::Scene> scene;
    std::string error;

    Arena() {
        Platform::Window::Settings settings;
        settings.hidden = true;
        window = Platform::Window::Open(settings, error);
        if (window != nullptr) backend = Platform::GlBackend::Create(error);
        if (backend == nullptr) return;
        if (!backend->UseOffscreenScreen(WIDTH, HEIGHT)) {
            error = "no offscreen image of " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT);
            backend.reset();
            return;
        }
        Platform::Screen::SetSize(WIDTH, HEIGHT);
        scene = std::make_unique<Platform::Scene>();
        scene->System<Platform::RenderSystem>().SetBackend(backend.get());
        if (!Content::MainScene::Build()) {
            error = "the main scene could not be built";
            backend.reset();
            return;
        }
        scene->Step(FRAME);
        Game* game = NQBehaviour::GAME.Get();
        game->SetState(Game::States::Playing);
        Populate(*game->map()->transform(), NQBehaviour::PLAYER->character.Get());
        for (int frame = 0; frame < 10; ++frame) scene->Step(FRAME);
    }
    ~Arena() {
        scene.reset();
        backend.reset();
        window.reset();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    }

    // Monsters in a block across the middle of the floor, dice in a row in front of the player.
    static void Populate(Platform::Transform& map, Character* owner) {
        for (int i = 0; i < MONSTERS; ++i) {
            const float column = static_cast<float>(i % 8), row = static_cast<float>(i / 8);
            const Vector3 at{-5.5f + 11.0f * column / 7, 0, -4.0f + 2.0f * row};
            const char* name = ROSTER[static_cast<size_t>(i) % std::size(ROSTER)];
            auto* original = Platform::Resources::Load<Monster>(std::string("Monsters/") + name);
            if (original == nullptr) continue;
            Monster* monster = Platform::Instantiate(*original, at, Platform::Quaternion::identity(), &map);
            // Nobody dies: the measure is of a steady crowd.
            monster->hp = 1e9f;
            monster->SetOwner(owner);
        }
        auto* die = Platform::Resources::Load<MonsterDice>("Dice/D6Monster");
        for (int i = 0; i < DICE && die != nullptr; ++i) {
            MonsterDice* copy = Platform::Instantiate(*die, &map);
            copy->transform()->SetPosition({-4.5f + static_cast<float>(i), 0.3f, -7});
            copy->gameObject()->SetActive(true);
        }
    }
};

// Collecting and drawing one frame, waited for to the end (llvmpipe draws on its own threads).
void BM_RenderArena(benchmark::State& state) {
    Arena arena;
    if (arena.backend == nullptr) {
        state.SkipWithError(("no OpenGL context: " + arena.error).c_str());
        return;
    }
    Platform::RenderSystem& renderer = arena.scene->System<Platform::RenderSystem>();
    for (auto _ : state) {
        renderer.Render();
        glFinish();
    }
    const Platform::GlBackend::Stats& stats = arena.backend->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_instances"] = stats.meshInstances;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderArena)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole frame of the game in the same arena: game logic, physics, animation and drawing.
void BM_GameFrameArena(benchmark::State& state) {
    Arena arena;
    if (arena.backend == nullptr) {
        state.SkipWithError(("no OpenGL context: " + arena.error).c_str());
        return;
    }
    for (auto _ : state) {
        arena.scene->Step(FRAME);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameArena)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
