// One frame of the tween system with many running tweens: the cost the game pays every frame for its scale pulses,
// breathing, spinning dice and moving monsters.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Orvane::Platform;

constexpr int TWEENS = 10000;
constexpr float FRAME = 1.0f / 60.0f;

// A scene with `count` objects, each with one endless tween: world moves (yoyo) on even objects, scales (restart)
// on odd ones; every tenth object is a child, so some moves go through a parent transform.
struct TweenWorld {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::vector<Transform*> objects;

    explicit TweenWorld(int count) {
        Transform* parent = GameObject::Create("parent")->transform();
        parent->SetPosition({0, 1, 0});
        objects.reserve(count);
        for (int i = 0; i < count; ++i) {
            Transform* object = GameObject::Create("monster", i % 10 == 0 ? parent : nullptr)->transform();
            object->SetLocalPosition({float(i % 100), 0, float(i / 100)});
            if (i % 2 == 0)
                Tweens::Move(object, object->position() + Vector3(0, 2, 0), 1.5f)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(-1, LoopType::Yoyo);
            else
                Tweens::Scale(object, 1.2f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1);
            objects.push_back(object);
        }
        scene->Step(FRAME);  // every tween has started
    }

    TweenManager& manager() { return scene->System<TweenManager>(); }
};

void BM_TweenFrame(benchmark::State& state) {
    TweenWorld world(static_cast<int>(state.range(0)));
    TweenManager& manager = world.manager();
    for (auto _ : state) {
        manager.Tick(FramePhase::Tweens);
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(manager.RunningCount());
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Arg(TWEENS)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole scene frame with the same tweens (the frame loop around them included, no components).
void BM_TweenSceneStep(benchmark::State& state) {
    TweenWorld world(TWEENS);
    for (auto _ : state) world.scene->Step(FRAME);
    state.counters["per_tween"] = benchmark::Counter(
        TWEENS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenSceneStep)->Unit(benchmark::kMicrosecond);

// A frame in which 100 of the 10,000 objects are hit: their tweens are killed by target and a new one starts (a
// monster's hit pulse), then the tween update runs.
void BM_TweenFrameWith100Hits(benchmark::State& state) {
    TweenWorld world(TWEENS);
    TweenManager& manager = world.manager();
    size_t next = 0;
    for (auto _ : state) {
        for (int hit = 0; hit < 100; ++hit) {
            Transform* object = world.objects[next];
            next = (next + 7919) % world.objects.size();
            Tweens::Kill(object);
            Tweens::Scale(object, 1.1f, 0.25f).SetLoops(-1, LoopType::Yoyo);
        }
        manager.Tick(FramePhase::Tweens);
    }
    state.counters["tweens"] = static_cast<double>(manager.RunningCount());
}
BENCHMARK(BM_TweenFrameWith100Hits)->Unit(benchmark::kMicrosecond);

}  // namespace
