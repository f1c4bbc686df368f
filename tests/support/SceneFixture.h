#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {

// A fresh scene per test, stepped with the headless fixed frame delta, with the log captured and the shared random
// generator seeded.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr uint64_t RANDOM_SEED = 20240601;

    void SetUp() override {
        Platform::Random::InitState(RANDOM_SEED);
        scene = std::make_unique<Platform::Scene>();
    }
    void TearDown() override { scene.reset(); }

    void StepFrames(int frames, float delta = FRAME) {
        for (int i = 0; i < frames; ++i) scene->Step(delta);
    }
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float delta = FRAME) {
        const int frames = static_cast<int>(seconds / delta + 0.5f);
        StepFrames(frames, delta);
    }
    // Steps frame by frame until `done` holds; the game time it took, or -1 after `limit` seconds.
    template <class Predicate>
    float TimeUntil(Predicate done, float limit) {
        const float start = scene->clock().time();
        while (scene->clock().time() - start < limit) {
            StepFrames(1);
            if (done()) return scene->clock().time() - start;
        }
        return -1;
    }

    Platform::GameObject* Create(const char* name, Platform::Transform* parent = nullptr) {
        return Platform::GameObject::Create(name, parent);
    }

    std::unique_ptr<Platform::Scene> scene;
    Platform::LogCapture log;
};

}  // namespace Orvane::Testing
