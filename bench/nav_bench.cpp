// Navigation costs the game pays: building an arena's mesh when a level starts, and one frame of a crowd of
// monsters that each re-issue their destination every frame (a path query and a new path) before the agents step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Orvane::Platform;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int AGENTS = 300;

void AddBox(GameObject* level, const Vector3& center, const Vector3& size, float yaw = 0) {
    GameObject* box = GameObject::Create("Box", level->transform());
    box->transform()->SetPosition(center);
    box->transform()->SetEulerAngles({0, yaw, 0});
    box->AddComponent<BoxCollider>()->SetSize(size);
}

// A 16 × 24 arena with a low rim and six obstacles, as the level layouts have them.
NavMeshSurface* Arena() {
    GameObject* level = GameObject::Create("Arena");
    NavMeshSurface* surface = level->AddComponent<NavMeshSurface>();
    AddBox(level, {0, -0.25f, 0}, {16, 0.5f, 24});
    AddBox(level, {-8.25f, 0.5f, 0}, {0.5f, 1, 24});
    AddBox(level, {8.25f, 0.5f, 0}, {0.5f, 1, 24});
    AddBox(level, {-4, 0.75f, -6}, {2, 1.5f, 2});
    AddBox(level, {4, 0.75f, -6}, {2, 1.5f, 2}, 45);
    AddBox(level, {0, 0.5f, 0}, {6, 1, 1});
    AddBox(level, {-4, 0.75f, 6}, {1.5f, 1.5f, 3}, 30);
    AddBox(level, {4, 0.75f, 6}, {2, 1.5f, 2});
    AddBox(level, {0, 1, 9}, {3, 2, 0.5f});
    return surface;
}

// The argument is the cell size in hundredths of a unit; the default settings use 25.
void BM_NavMeshBuildArena(benchmark::State& state) {
    Scene scene;
    NavMeshSurface* surface = Arena();
    NavMeshBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100;
    surface->SetSettings(settings);
    for (auto _ : state) {
        surface->BuildNavMesh();
        benchmark::DoNotOptimize(surface->navMeshData());
    }
    state.counters["polygons"] = surface->navMeshData()->polygonCount();
}
BENCHMARK(BM_NavMeshBuildArena)->Arg(10)->Arg(17)->Arg(25)->Unit(benchmark::kMillisecond);

// Agents spread over both halves of the arena, each chasing its own point on a circle that turns a little every
// frame, so the whole crowd keeps moving and crossing.
struct Chase {
    Scene scene;
    std::vector<NavMeshAgent*> agents;
    float angle = 0;

    Chase() {
        Arena();
        for (int i = 0; i < AGENTS; ++i) {
            GameObject* monster = GameObject::Create("Monster");
            monster->transform()->SetPosition({-7 + 14.0f * (i % 15) / 14, 0, (i / 15 < 10 ? -11 : 1) + 0.5f * (i / 15 % 10)});
            agents.push_back(monster->AddComponent<NavMeshAgent>());
        }
        for (int frame = 0; frame < 30; ++frame) Frame();
    }
    Vector3 Target(int i) const {
        const float phase = angle + 6.2831853f * i / AGENTS;
        return {5 * std::cos(phase), 0, 8 * std::sin(phase)};
    }
    void Frame() {
        angle += 0.01f;
        for (int i = 0; i < AGENTS; ++i) {
            agents[i]->ResetPath();
            agents[i]->SetDestination(Target(i));
        }
        scene.Step(FRAME);
    }
};

void BM_NavAgentsChaseFrame(benchmark::State& state) {
    Chase chase;
    for (auto _ : state) chase.Frame();
    int onMesh = 0;
    for (NavMeshAgent* agent : chase.agents) onMesh += agent->isOnNavMesh() ? 1 : 0;
    state.counters["agents_on_mesh"] = onMesh;
}
BENCHMARK(BM_NavAgentsChaseFrame)->Unit(benchmark::kMillisecond);

// The agents' step alone (crowd update, path following, transforms), without the path queries.
void BM_NavAgentsStepOnly(benchmark::State& state) {
    Chase chase;
    NavigationSystem& navigation = chase.scene.System<NavigationSystem>();
    for (auto _ : state) navigation.Tick(FramePhase::Animation);
}
BENCHMARK(BM_NavAgentsStepOnly)->Unit(benchmark::kMillisecond);

}  // namespace
