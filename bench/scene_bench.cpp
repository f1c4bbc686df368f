#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Scene.h"

namespace {

using Orvane::Platform::Component;
using Orvane::Platform::Event;
using Orvane::Platform::GameObject;
using Orvane::Platform::Object;
using Orvane::Platform::Ref;
using Orvane::Platform::Scene;

constexpr float FRAME = 1.0f / 60.0f;

struct Spinner : Component {
    float angle = 0;

protected:
    void Update() override { angle += 0.5f; }
};

// A scene of `objects` roots with `perObject` Spinners each, past their first frame.
std::unique_ptr<Scene> SpinningScene(int objects, int perObject) {
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < objects; ++i) {
        GameObject* object = GameObject::Create("spinner " + std::to_string(i));
        for (int j = 0; j < perObject; ++j) object->AddComponent<Spinner>();
    }
    scene->Step(FRAME);
    return scene;
}

// One frame of a scene whose 10,000 components all have a trivial Update.
void BM_StepDispatch(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int perObject = static_cast<int>(state.range(1));
    std::unique_ptr<Scene> scene = SpinningScene(objects, perObject);
    for (auto _ : state) scene->Step(FRAME);
    state.SetItemsProcessed(state.iterations() * objects * perObject);
    state.counters["ns/component"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * perObject,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepDispatch)->Args({1000, 10})->Unit(benchmark::kMicrosecond);

struct Part : Component {
    Ref<Part> up;
    Ref<GameObject> root;
    int hp = 10;
    float speed = 1.5f;
    std::string label = "part";
};
struct Health : Component {
    int maximum = 100;
    int current = 100;
};
struct Roster : Component {
    std::vector<Ref<Part>> parts;
    Event<int> onHit;
};

// A 20-object hierarchy (a root, 3 limbs, 15 joints, 1 marker) with three components on each object besides the
// Transform, the parts referring to their parents and the root, and a roster of every part with an authored listener.
std::unique_ptr<GameObject> UnitTemplate() {
    auto root = GameObject::CreateTemplate("unit");
    Roster* roster = root->AddComponent<Roster>();
    auto addPart = [&](GameObject* object, Part* up) {
        Part* part = object->AddComponent<Part>();
        part->up = up;
        part->root = root.get();
        object->AddComponent<Health>();
        roster->parts.emplace_back(part);
        return part;
    };
    Part* rootPart = addPart(root.get(), nullptr);
    for (int limb = 0; limb < 3; ++limb) {
        GameObject* limbObject = GameObject::Create("limb", root->transform());
        Part* limbPart = addPart(limbObject, rootPart);
        for (int joint = 0; joint < 5; ++joint) addPart(GameObject::Create("joint", limbObject->transform()), limbPart);
    }
    addPart(GameObject::Create("marker", root->transform()), rootPart);
    roster->onHit.Add([first = roster->parts.front()](int damage) {
        if (first) first->hp -= damage;
    });
    return root;
}

// Instantiate the template, destroy the copy, and run the frame that carries the destruction out.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    const int background = static_cast<int>(state.range(0));
    std::unique_ptr<Scene> scene = SpinningScene(background, 10);
    std::unique_ptr<GameObject> prefab = UnitTemplate();
    for (auto _ : state) {
        GameObject* copy = Orvane::Platform::Instantiate(*prefab);
        benchmark::DoNotOptimize(copy);
        Object::Destroy(copy);
        scene->Step(FRAME);
    }
    state.counters["objects"] = 20;
}
BENCHMARK(BM_InstantiateAndDestroy)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The Instantiate call alone; copies pile up and are cleared outside the timing every 256 iterations.
void BM_InstantiateOnly(benchmark::State& state) {
    std::unique_ptr<Scene> scene = SpinningScene(0, 0);
    std::unique_ptr<GameObject> prefab = UnitTemplate();
    int pending = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orvane::Platform::Instantiate(*prefab));
        if (++pending < 256) continue;
        state.PauseTiming();
        for (const auto& root : scene->roots()) Object::Destroy(root.get());
        scene->Step(FRAME);
        pending = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
