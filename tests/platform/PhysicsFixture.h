#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {

// Records the contact and trigger callbacks its object receives, as "<kind> <other object>".
class ContactLog : public Platform::Component {
public:
    struct Event {
        std::string what;  // "enter", "stay", "exit", "trigger enter", "trigger exit"
        std::string other;  // the other side's object, or "-" once it is gone
        Platform::Vector3 impulse;
        Platform::Vector3 relativeVelocity;
        std::vector<Platform::ContactPoint> contacts;
    };

    std::vector<Event> events;
    std::function<void(const Platform::Collision&)> onEnter;
    std::function<void(Platform::Collider&)> onTriggerEnter;

    // The events with runs of the same one collapsed: "enter Floor, stay Floor, exit Floor".
    std::string Summary() const {
        std::string summary, previous;
        for (const Event& event : events) {
            const std::string entry = event.what + " " + event.other;
            if (entry == previous) continue;
            summary += (summary.empty() ? "" : ", ") + entry;
            previous = entry;
        }
        return summary;
    }
    size_t Count(const std::string& what) const {
        size_t count = 0;
        for (const Event& event : events) count += event.what == what ? 1 : 0;
        return count;
    }

    void OnCollisionEnter(const Platform::Collision& collision) override {
        Record("enter", collision);
        if (onEnter) onEnter(collision);
    }
    void OnCollisionStay(const Platform::Collision& collision) override { Record("stay", collision); }
    void OnCollisionExit(const Platform::Collision& collision) override { Record("exit", collision); }
    void OnTriggerEnter(Platform::Collider& other) override {
        events.push_back({"trigger enter", other.gameObject()->name(), {}, {}, {}});
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Platform::Collider& other) override {
        events.push_back({"trigger exit", other.gameObject()->name(), {}, {}, {}});
    }

private:
    void Record(const char* what, const Platform::Collision& collision) {
        const std::string other = collision.gameObject != nullptr ? collision.gameObject->name() : "-";
        events.push_back({what, other, collision.impulse, collision.relativeVelocity,
                          {collision.contacts.begin(), collision.contacts.end()}});
    }
};

// A scene stepped one fixed step per frame, with helpers for the usual bodies.
class PhysicsFixture : public SceneFixture {
protected:
    static constexpr float kStep = Platform::Clock::DEFAULT_FIXED_DELTA_TIME;

    void StepPhysics(int steps) { StepFrames(steps, kStep); }
    Platform::PhysicsWorld& world() { return scene->System<Platform::PhysicsWorld>(); }

    // A static slab whose top face is the plane y = top.
    Platform::GameObject* Floor(float top = 0, const char* name = "Floor") {
        Platform::GameObject* floor = Create(name);
        floor->transform()->SetPosition({0, top - 0.5f, 0});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({40, 1, 40});
        return floor;
    }
    // A dynamic unit box (scaled by `size`) with its centre at `position`.
    Platform::Rigidbody* Box(const char* name, const Platform::Vector3& position, float mass = 1,
                             const Platform::Vector3& size = Platform::Vector3::one()) {
        Platform::GameObject* box = Create(name);
        box->transform()->SetPosition(position);
        box->AddComponent<Platform::BoxCollider>()->SetSize(size);
        Platform::Rigidbody* body = box->AddComponent<Platform::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

}  // namespace Orvane::Testing
