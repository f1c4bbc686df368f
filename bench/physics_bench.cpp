/*
 * Times single fixed physics steps while a crowd of convex dice is thrown, tumbles and comes to
 * rest on a box floor. The scene is built once; Throw then puts the same bodies back at the same
 * starting places again and again, so each round begins alike without new objects being made.
 * Every die is a body with a small behaviour component beside it and its hull on a child object,
 * so a step also pays for script callbacks and contact reports.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Orvane::Platform;

constexpr int DICE = 100;
constexpr int STEPS_PER_THROW = 100;
constexpr float STEP = Clock::DEFAULT_FIXED_DELTA_TIME;

int hardHits = 0;

// What a die does every step and on every hit: extra gravity, and a look at the impact.
class DieLike : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.impulse.magnitude() > 1.0f) ++hardHits;
    }

protected:
    void FixedUpdate() override {
        // The body is used without a null check, so this component needs a Rigidbody on the same
        // object. Acceleration mode makes the pull independent of the die's mass.
        if (auto* body = GetComponent<Rigidbody>(); !body->isKinematic()) body->AddForce({0, -5, 0}, ForceMode::Acceleration);
    }
};

// A cube with chamfered corners, as a convex point list.
std::vector<Vector3> ChamferedCube() {
    // Each of the 8 corners gives 3 points, 24 in all. Corner (1, 1, 1) becomes (0.5, 0.4, 0.4),
    // (0.4, 0.5, 0.4) and (0.4, 0.4, 0.5), so the die is still 1 unit across from face to face.
    std::vector<Vector3> points;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                points.push_back({0.5f * x, 0.4f * y, 0.4f * z});
                points.push_back({0.4f * x, 0.5f * y, 0.4f * z});
                points.push_back({0.4f * x, 0.4f * y, 0.5f * z});
            }
    return points;
}

void Throw(const std::vector<Rigidbody*>& dice) {
    for (size_t i = 0; i < dice.size(); ++i) {
        const float column = static_cast<float>(i % 10), row = static_cast<float>(i / 10);
        Rigidbody* die = dice[i];
        // Rows of ten, 1.5 apart, at seven staggered heights. Die 37 is in column 7, row 3 and
        // starts at (3.5, 2.6, -2.5).
        die->SetPosition({column * 1.5f - 7, 2 + 0.3f * static_cast<float>(i % 7), row * 1.5f - 7});
        die->SetRotation(Quaternion::Euler(37.0f * column, 53.0f * row, 11.0f * static_cast<float>(i)));
        // Clears the speed left from the last throw, which the impulse below would otherwise add
        // to.
        die->SetVelocity({0, 0, 0});
        // Sideways the push points away from the middle of the grid: die 37 gets (1.25, 6, -0.75).
        // Nothing here is random, so the starting places and pushes are the same in every throw.
        die->AddForce({0.5f * (column - 4.5f), 6, 0.5f * (row - 4.5f)}, ForceMode::Impulse);
        die->AddTorque({200, 300, 150}, ForceMode::Force);
    }
}

// One fixed step of 100 dice tumbling onto a floor and settling, thrown again every 2 s of game time.
void BM_PhysicsStepHundredDice(benchmark::State& state) {
    // Made before any object, since GameObject::Create is not told which scene to use.
    auto scene = std::make_unique<Scene>();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 thick, so its top lies at height 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    const std::vector<Vector3> hull = ChamferedCube();
    std::vector<Rigidbody*> dice;
    for (int i = 0; i < DICE; ++i) {
        GameObject* die = GameObject::Create("Die");
        Rigidbody* body = die->AddComponent<Rigidbody>();
        die->AddComponent<DieLike>();
        GameObject* shell = GameObject::Create("Shell", die->transform());
        shell->AddComponent<MeshCollider>()->SetPoints(hull);
        dice.push_back(body);
    }
    // The first step and the first throw come before the loop, so one-time work of the scene's
    // first step is not timed.
    scene->Step(STEP);
    Throw(dice);
    int steps = 0;
    for (auto _ : state) {
        // Counted before the step, so the dice are thrown again just ahead of steps 100, 200 and
        // so on. The first throw gets 99 timed steps, later ones 100.
        if (++steps % STEPS_PER_THROW == 0) {
            state.PauseTiming();
            Throw(dice);
            state.ResumeTiming();
        }
        scene->Step(STEP);
    }
    state.counters["hard hits per throw"] =
        static_cast<double>(hardHits) * STEPS_PER_THROW / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PhysicsStepHundredDice)->Unit(benchmark::kMicrosecond);

}  // namespace
