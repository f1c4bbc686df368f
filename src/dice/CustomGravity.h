#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Rigidbody;
}

// Extra downward pull on a dynamic body, independent of its mass: dice fall faster than the world's gravity alone.
class CustomGravity : public NQBehaviour {
public:
    CustomGravity() = default;
    CustomGravity(const CustomGravity& other);

    static constexpr float DEFAULT_GRAVITY = 5.0f;

    float Gravity() const { return _gravityForce; }
    void SetGravity(float value) { _gravityForce = value; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _gravityForce = DEFAULT_GRAVITY;
    Platform::Ref<Platform::Rigidbody> _rb;
};

}  // namespace Orvane
