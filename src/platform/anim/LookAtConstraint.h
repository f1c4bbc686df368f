#pragma once

#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace Orvane::Platform {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1;
};

// Turns its object, after every other LateUpdate, so that its forward axis points at the weighted average of its
// live sources' positions (then turned by rotationOffset), its up axis toward the world's up, or toward the up axis of
// worldUpObject while useUpObject is set and that object is live (a bar turned to a camera that looks down steeply
// then stays level on screen). The constraint's own weight blends from the rotation at
// rest (the object's local rotation when it came to life) to that look. Sources that are gone or weigh nothing do
// not count; with none that counts the object keeps its rotation.
class LookAtConstraint : public Component {
public:
    static constexpr int EXECUTION_ORDER = 1000;

    float weight() const { return _weight; }
    void SetWeight(float weight);
    bool constraintActive() const { return _constraintActive; }
    void SetConstraintActive(bool active) { _constraintActive = active; }
    // Euler angles in degrees, applied on top of the look.
    Vector3 rotationOffset() const { return _rotationOffset; }
    void SetRotationOffset(const Vector3& degrees) {
        _rotationOffset = degrees;
        _offsetTurn = Quaternion::Euler(degrees);
    }
    bool useUpObject = false;
    Ref<Transform> worldUpObject;
    Quaternion rotationAtRest() const { return _rotationAtRest; }
    void SetRotationAtRest(const Quaternion& rotation) { _rotationAtRest = rotation; }

    int sourceCount() const { return static_cast<int>(_sources.size()); }
    // An empty source for an index out of range.
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    // Returns the new source's index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    void SetSources(std::vector<ConstraintSource> sources) { _sources = std::move(sources); }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }

protected:
    void Awake() override { _rotationAtRest = transform()->localRotation(); }
    void LateUpdate() override;

private:
    std::vector<ConstraintSource> _sources;
    float _weight = 1;
    bool _constraintActive = true;
    Vector3 _rotationOffset;
    Quaternion _offsetTurn = Quaternion::Euler(_rotationOffset);  // the offset as a rotation, worked out once
    Quaternion _rotationAtRest;
};

}  // namespace Orvane::Platform
