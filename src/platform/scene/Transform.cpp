/*
 * Derives world placement on demand from the local values by climbing the parent chain, and
 * converts world values back to local ones before storing them, so no world value is cached and a
 * deep hierarchy costs one step per level on each read. Parents and siblings are read through the
 * owning GameObjects. Reordering and reparenting edit the owning lists directly and then tell the
 * scene, while a template, which has no scene, only gets its flags refreshed.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

Transform* Transform::parent() const {
    GameObject* owner = gameObject();
    return owner != nullptr && owner->parent() != nullptr ? owner->parent()->transform() : nullptr;
}

// The Transform's own rotation and scale play no part here: they place its children, not itself.
Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? (up->rotation() * _localRotation).normalized() : _localRotation;
}

// Multiplies scales per axis up the chain: a local scale of 2 under a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? Vector3::Scale(up->lossyScale(), _localScale) : _localScale;
}

// Scale, then rotation, then translation, then the same in each ancestor. Unrotated, with scale 2
// and position x = 1, a local x of 3 becomes 3 * 2 + 1 = 7.
Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    Vector3 point = _localRotation * Vector3::Scale(_localScale, localPoint) + _localPosition;
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(point) : point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* up = parent();
    // Undoes TransformPoint in reverse, so the outermost ancestor is undone first and this
    // Transform last: x = 7 from the example there gives (7 - 1) / 2 = 3.
    const Vector3 inParent = up != nullptr ? up->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    // A zero scale flattens its axis and cannot be inverted; that coordinate becomes 0 instead of
    // infinity or NaN.
    auto divide = [](float value, float scale) { return scale != 0 ? value / scale : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y), divide(unrotated.z, _localScale.z)};
}

void Transform::SetPosition(const Vector3& worldPosition) {
    const Transform* up = parent();
    _localPosition = up != nullptr ? up->InverseTransformPoint(worldPosition) : worldPosition;
    PositionChanged();
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    const Transform* up = parent();
    // Solves world = parent * local for local, which is why the inverse stands on the left.
    _localRotation = (up != nullptr ? Quaternion::Inverse(up->rotation()) * worldRotation : worldRotation).normalized();
    FrameChanged();
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& upDirection) {
    const Vector3 direction = worldPoint - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // is.
    if (direction.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(direction, upDirection));
}

int Transform::childCount() const {
    GameObject* owner = gameObject();
    return owner != nullptr ? static_cast<int>(owner->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* owner = gameObject();
    if (owner == nullptr || index < 0 || index >= static_cast<int>(owner->children().size())) return nullptr;
    return owner->children()[static_cast<size_t>(index)]->transform();
}

Transform* Transform::root() const {
    const Transform* node = this;
    while (node->parent() != nullptr) node = node->parent();
    return const_cast<Transform*>(node);
}

// Takes one name per pass: "Arm/Hand" finds "Arm", cuts four characters and then looks for "Hand".
// There is no backtracking, so if the first "Arm" has no "Hand", a second "Arm" is not tried and
// the result is null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view childName = path.substr(0, slash);
        const Transform* found = nullptr;
        for (const auto& child : node->gameObject()->children())
            if (child->name() == childName) {
                found = child->transform();
                break;
            }
        if (found == nullptr || slash == std::string_view::npos) return const_cast<Transform*>(found);
        node = found;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

// The walk starts at this Transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

namespace {
// The mutable list that owns `object`, or null for a template root, which has neither parent nor
// scene.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& object) {
    if (object.parent() != nullptr) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&object.parent()->children());
    if (object.scene() != nullptr) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&object.scene()->roots());
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* owner = gameObject();
    auto* siblings = owner != nullptr ? SiblingList(*owner) : nullptr;
    if (siblings == nullptr) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* owner = gameObject();
    auto* siblings = owner != nullptr ? SiblingList(*owner) : nullptr;
    if (siblings == nullptr) return;
    const int current = GetSiblingIndex();
    // The object is in the list, so the size is at least 1 and the clamp range is valid.
    const int target = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (current == target) return;
    auto node = std::move((*siblings)[static_cast<size_t>(current)]);
    siblings->erase(siblings->begin() + current);
    // `target` is the final index, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings->insert(siblings->begin() + target, std::move(node));
    if (owner->scene() != nullptr) owner->scene()->OnMoved(*owner);
}

void Transform::SetAsLastSibling() {
    GameObject* owner = gameObject();
    auto* siblings = owner != nullptr ? SiblingList(*owner) : nullptr;
    if (siblings != nullptr) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* owner = gameObject();
    if (owner == nullptr || newParent == parent()) return;
    GameObject* parentObject = newParent != nullptr ? newParent->gameObject() : nullptr;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("scene", "SetParent refused: '" + owner->name() + "' cannot go under its own descendant");
        return;
    }
    Scene* targetScene = parentObject != nullptr ? parentObject->scene() : owner->scene();
    // The second condition keeps a template's child from becoming a root, as there is no scene to
    // hold it.
    if (targetScene != owner->scene() || (parentObject == nullptr && owner->scene() == nullptr)) {
        Log::Error("scene", "SetParent refused: '" + owner->name() + "' cannot move between a template and a scene");
        return;
    }
    if (owner->IsTemplate() && owner->parent() == nullptr) {
        Log::Error("scene", "SetParent refused: template root '" + owner->name() + "' belongs to its owner");
        return;
    }
    // World values must be read before the detach, while parent() still leads through the old
    // chain.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Scene* scene = owner->scene();
    // `node` holds the only ownership until the new list takes it.
    std::unique_ptr<GameObject> node = Scene::Detach(*owner);
    // A new parent may put anything, watched or not, above a watched Transform.
    ++_watchedChanges;
    owner->_parent = parentObject;
    if (parentObject != nullptr) parentObject->_children.push_back(std::move(node));
    else scene->_roots.push_back(std::move(node));

    if (worldPositionStays) {
        // parent() already answers with the new parent here, so these setters convert into its
        // space.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::one();
        // Under a zero parent scale the world scale is kept as the local one; otherwise a world
        // scale of 6 under a parent of 2 gives 3.
        auto divide = [](float value, float scale) { return scale != 0 ? value / scale : value; };
        _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    if (scene == nullptr) {
        Scene::RefreshTemplateFlags(*owner);
        return;
    }
    scene->OnMoved(*owner);
    // activeInHierarchy() still holds the state from before the move, so hooks run only when it
    // differs: an active object moved under an inactive parent is deactivated.
    const bool shouldBeActive = owner->activeSelf() && (parentObject == nullptr || parentObject->activeInHierarchy());
    if (shouldBeActive && !owner->activeInHierarchy()) scene->RunActivation(*owner);
    else if (!shouldBeActive && owner->activeInHierarchy()) scene->RunDeactivation(*owner);
}

}  // namespace Orvane::Platform
