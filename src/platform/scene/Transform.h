#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

// Placement of a GameObject relative to its parent. The hierarchy itself (parent, ordered children) is owned by the
// GameObjects; a Transform reads it through its object.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        PositionChanged();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        _localRotation = rotation.normalized();
        FrameChanged();
    }
    void SetLocalScale(const Vector3& scale) {
        _localScale = scale;
        FrameChanged();
    }

    // What of a watched Transform counts in WatchedChanges(): its local position only (enough for its own world
    // position) or its whole placement (which places its descendants too).
    enum class Watching : uint8_t { Nothing, Position, Placement };
    // From now on changes of `what` count in WatchedChanges(); a Transform watched both ways counts every change.
    // Watching a Transform's position and the placement of its ancestors tells whether its world position may have
    // moved: not while WatchedChanges() keeps its value.
    void Watch(Watching what) { _watching = std::max(_watching, what); }
    // Grows with every watched change and with every change of parent anywhere.
    static uint64_t WatchedChanges() { return _watchedChanges; }

    Vector3 position() const;
    Quaternion rotation() const;
    // World scale, ignoring the skew a rotated parent with non-uniform scale would add.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::up());

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }

    // Hierarchy.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* root() const;
    // A descendant by a path of child names separated by '/' ("Arm/Hand"); each name matches the first child so named.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Watching _watching = Watching::Nothing;
    inline static uint64_t _watchedChanges = 0;

    void PositionChanged() {
        if (_watching != Watching::Nothing) ++_watchedChanges;
    }
    // A change of rotation or scale: the frame the Transform's children are placed in.
    void FrameChanged() {
        if (_watching == Watching::Placement) ++_watchedChanges;
    }
};

}  // namespace Orvane::Platform
