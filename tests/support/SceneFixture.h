#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {

// A fresh scene per test, stepped with the headless fixed frame delta, with the log captured.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { scene = std::make_unique<Platform::Scene>(); }
    void TearDown() override { scene.reset(); }

    void StepFrames(int frames, float delta = kFrame) {
        for (int i = 0; i < frames; ++i) scene->Step(delta);
    }
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float delta = kFrame) {
        const int frames = static_cast<int>(seconds / delta + 0.5f);
        StepFrames(frames, delta);
    }

    Platform::GameObject* Create(const char* name, Platform::Transform* parent = nullptr) {
        return Platform::GameObject::Create(name, parent);
    }

    std::unique_ptr<Platform::Scene> scene;
    Platform::LogCapture log;
};

}  // namespace Orvane::Testing
