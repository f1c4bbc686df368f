/*
 * Blends an object's rotation between its rest pose and a look at the weighted mean of its
 * sources' positions. The source list is edited by index, with indices out of range ignored, and
 * is read afresh at each LateUpdate.
 */
#include "platform/anim/LookAtConstraint.h"

#include <algorithm>

namespace Orvane::Platform {

void LookAtConstraint::SetWeight(float weight) { _weight = std::clamp(weight, 0.0f, 1.0f); }

ConstraintSource LookAtConstraint::GetSource(int index) const {
    return index >= 0 && index < sourceCount() ? _sources[index] : ConstraintSource{};
}

void LookAtConstraint::SetSource(int index, const ConstraintSource& source) {
    if (index >= 0 && index < sourceCount()) _sources[index] = source;
}

int LookAtConstraint::AddSource(const ConstraintSource& source) {
    _sources.push_back(source);
    return sourceCount() - 1;
}

void LookAtConstraint::RemoveSource(int index) {
    if (index >= 0 && index < sourceCount()) _sources.erase(_sources.begin() + index);
}

void LookAtConstraint::LateUpdate() {
    if (!_constraintActive) return;
    Vector3 sum;
    float total = 0;
    for (const ConstraintSource& source : _sources) {
        const Transform* target = source.sourceTransform.Get();
        if (target == nullptr || source.weight <= 0) continue;
        // Sources at x = 0 with weight 1 and x = 4 with weight 3 sum to 12 over a total of 4, so
        // the aim is x = 3.
        sum += target->position() * source.weight;
        total += source.weight;
    }
    if (total <= 0) return;
    const Vector3 direction = sum / total - transform()->position();
    // Closer than about 1e-6 units there is no usable direction to look along.
    if (direction.sqrMagnitude() < 1e-12f) return;
    const Transform* upObject = useUpObject ? worldUpObject.Get() : nullptr;
    const Vector3 up = upObject != nullptr ? upObject->up() : Vector3::up();
    const Quaternion look = Quaternion::LookRotation(direction, up) * _offsetTurn;
    const Transform* parent = transform()->parent();
    // The rest rotation is local, so the parent's rotation brings it into world space, where the
    // look already is.
    const Quaternion rest = parent != nullptr ? parent->rotation() * _rotationAtRest : _rotationAtRest;
    transform()->SetRotation(Quaternion::Slerp(rest, look, _weight));
}

}  // namespace Orvane::Platform
