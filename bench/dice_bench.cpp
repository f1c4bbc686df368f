// What dice cost in play: 50 dice of every type thrown at once into an arena with a rim and obstacles, stepped one
// physics step per frame until every die has settled and resolved. Reported per physics step and per settled die.
// Dice pass through each other while their colliders are off after the throw; two that overlap when the colliders
// come back are pushed apart hard and may leave the arena, so not every throw settles (settled_fraction).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "content/DiceBuilder.h"
#include "dice/Dice.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Orvane;
using Platform::GameObject;
using Platform::Vector3;

constexpr int DICE = 50;
constexpr float STEP = 0.02f;
constexpr int MAX_STEPS = 60 * 50;

class CountingDice : public Dice {
public:
    Platform::Sprite* GetEvolvedSprite(Platform::Sprite* sprite) override { return sprite; }
    bool resolved = false;

protected:
    void OnSummon(Face*) override { resolved = true; }
};

void AddBox(const Vector3& center, const Vector3& size, float yaw = 0) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition(center);
    box->transform()->SetEulerAngles({0, yaw, 0});
    box->AddComponent<Platform::BoxCollider>()->SetSize(size);
}

void Arena() {
    AddBox({0, -0.25f, 0}, {16, 0.5f, 24});
    // Walls high enough that no die leaves the arena: a die falling for ever would never settle.
    AddBox({-8.25f, 3, 0}, {0.5f, 6, 24});
    AddBox({8.25f, 3, 0}, {0.5f, 6, 24});
    AddBox({0, 3, -12.25f}, {16, 6, 0.5f});
    AddBox({0, 3, 12.25f}, {16, 6, 0.5f});
    AddBox({-4, 0.75f, 2}, {2, 1.5f, 2});
    AddBox({4, 0.75f, 2}, {2, 1.5f, 2}, 45);
    AddBox({0, 0.5f, 5}, {6, 1, 1});
    AddBox({-3, 0.5f, 8}, {1, 1, 3}, 30);
}

void BM_DiceThrownUntilSettled(benchmark::State& state) {
    std::vector<std::unique_ptr<GameObject>> templates;
    for (int faces : Content::DiceBuilder::FACE_COUNTS)
        templates.push_back(Content::DiceBuilder::Build<CountingDice>(faces));
    double seconds = 0;
    int64_t steps = 0;
    int64_t settled = 0;
    uint64_t seed = 7;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::Random::InitState(seed++);
        auto scene = std::make_unique<Platform::Scene>();
        Arena();
        std::vector<CountingDice*> dice;
        for (int i = 0; i < DICE; ++i) {
            const auto& original = *templates[static_cast<size_t>(i) % templates.size()]->GetComponent<CountingDice>();
            const Vector3 start{static_cast<float>(i % 10) * 1.5f - 6.75f, 1.5f,
                                -10.0f + 1.5f * static_cast<float>(i / 10)};
            auto* die = Platform::Instantiate(original, start, Platform::Quaternion::identity());
            die->gameObject()->SetActive(true);
            dice.push_back(die);
        }
        scene->Step(STEP);
        for (CountingDice* die : dice) die->Throw({Platform::Random::Range(-0.3f, 0.3f), 0, 1});
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        int done = 0;
        int step = 0;
        for (; step < MAX_STEPS && done < DICE; ++step) {
            scene->Step(STEP);
            done = 0;
            for (const CountingDice* die : dice) done += die->resolved ? 1 : 0;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        steps += step;
        settled += done;

        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_throw"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["us_per_step"] = 1e6 * seconds / static_cast<double>(steps);
    state.counters["us_per_settled_die"] = settled > 0 ? 1e6 * seconds / static_cast<double>(settled) : 0;
    state.counters["settled_fraction"] =
        static_cast<double>(settled) / (DICE * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DiceThrownUntilSettled)->Unit(benchmark::kMillisecond);

}  // namespace
