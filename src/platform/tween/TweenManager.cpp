/*
 * Keeps the tweens of a scene, moves them once per frame in Tick and finds them by target. New
 * ones wait in _added until the next Tick takes them into _tweens, where _targets holds a search
 * key at the same index. Callbacks may create or kill tweens while a list is being walked, so dead
 * ones stay in place until the end of Tick, which alone shortens the lists. Kill, Complete and
 * KillAll reach both lists through ForEachRunning.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <bit>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// Drops what a dead tween holds on to. Callbacks often capture handles of their own tween, a cycle that would
// otherwise keep it alive.
void Release(Detail::TweenCore& tween) {
    tween.callbacks.reset();
    tween.custom.reset();
    if (tween.sequence)
        for (Detail::SequenceEntry& entry : tween.sequence->entries) {
            entry.callback = nullptr;
            if (entry.tween) Release(*entry.tween);
        }
}

// Paused tweens count too; nested ones are moved by their sequence alone.
bool IsRunning(const Detail::TweenCore& tween) { return !tween.killed && !tween.nested; }
}  // namespace

ObjectHandle TweenManager::TargetOf(const Detail::TweenCore& tween) {
    // LOOK_INSIDE marks a key that cannot decide: a sequence may hold tweens with other targets,
    // and a tween not yet started may still be given another one. Lookups then ask HasTarget.
    return tween.sequence || !tween.started ? LOOK_INSIDE : tween.target;
}

TweenManager::~TweenManager() {
    // Handles may outlive the scene: their tweens must read as dead and call nothing.
    for (auto* list : {&_tweens, &_added})
        for (const auto& tween : *list) {
            Detail::KillSilently(*tween);
            Release(*tween);
        }
}

TweenManager* TweenManager::For(const Object* target) {
    Scene* scene = nullptr;
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        if (component->gameObject() != nullptr) scene = component->gameObject()->scene();
    } else if (const auto* object = dynamic_cast<const GameObject*>(target)) {
        scene = object->scene();
    }
    // Also the way for a null target or one without a scene. Null comes back when there is no
    // scene or it is being torn down, so callers must test for it.
    if (scene == nullptr) scene = Scene::Active();
    if (scene == nullptr || scene->isTearingDown()) return nullptr;
    return &scene->System<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<Detail::TweenCore> tween) {
    if (!tween) return;
    tween->creationFrame = scene().clock().frameCount();
    _added.push_back(std::move(tween));
}

void TweenManager::Tick(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const Clock& clock = scene().clock();
    const double scaled = clock.deltaTime();
    const double unscaled = clock.unscaledDeltaTime();
    const int64_t frame = clock.frameCount();

    for (auto& tween : _added) {
        // The key is read before the pointer is moved away; both lists must grow together to keep
        // their indices aligned.
        _targets.push_back(TargetOf(*tween));
        _tweens.push_back(std::move(tween));
    }
    _added.clear();
    // By index over a fixed count: tweens created by callbacks go to _added, and nothing leaves _tweens until the
    // collection below.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::TweenCore& tween = *_tweens[i];
        // A tween put into a sequence after it was added is dropped as well: the sequence moves it
        // from then on.
        if (!IsRunning(tween)) {
            ++_garbage;
            continue;
        }
        if (!Detail::LinksAlive(tween)) {
            Detail::KillSilently(tween);
            ++_garbage;
            continue;
        }
        if (tween.paused) continue;
        // No time passes in the frame of creation: the tween starts at position 0 instead of
        // jumping ahead by a delta from before it existed.
        const double delta = frame > tween.creationFrame ? (tween.unscaled ? unscaled : scaled) : 0.0;
        Detail::Advance(tween, tween.position + delta);
        if (tween.killed) ++_garbage;
        _targets[i] = TargetOf(tween);  // settled once started: SetTarget and sequence entries are refused then
    }
    // The count may include a tween twice, from ForEachRunning and from the loop above; only zero
    // or not matters.
    if (_garbage > 0) {
        size_t kept = 0;
        for (size_t i = 0; i < _tweens.size(); ++i) {
            Detail::TweenCore& tween = *_tweens[i];
            if (tween.killed) Release(tween);
            // Nested tweens leave the list unreleased, since their sequence still needs their
            // callbacks and accessors.
            if (tween.killed || tween.nested) continue;
            if (kept != i) {
                _tweens[kept] = std::move(_tweens[i]);
                _targets[kept] = _targets[i];
            }
            ++kept;
        }
        _tweens.resize(kept);
        _targets.resize(kept);
        _garbage = 0;
    }
}

template <class Visit>
void TweenManager::ForEachRunning(ObjectHandle target, const Visit& visit) {
    // Callbacks run by `visit` may add tweens (to _added) but never remove any: index afresh each time.
    const bool any = target.index == 0;
    const uint64_t wanted = std::bit_cast<uint64_t>(target), lookInside = std::bit_cast<uint64_t>(LOOK_INSIDE);
    // _targets changes only in Tick, never under `visit`: a tight scan to each candidate.
    const ObjectHandle* const targets = _targets.data();
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        if (!any) {
            while (i < count && std::bit_cast<uint64_t>(targets[i]) != wanted &&
                   std::bit_cast<uint64_t>(targets[i]) != lookInside)
                ++i;
            if (i == count) break;
        }
        Detail::TweenCore& tween = *_tweens[i];
        // The key only preselects: LOOK_INSIDE needs the full test, and an earlier visit may have
        // killed this tween.
        if (!IsRunning(tween) || (!any && !Detail::HasTarget(tween, target))) continue;
        visit(tween);
        if (tween.killed) ++_garbage;
    }
    const size_t added = _added.size();
    for (size_t i = 0; i < added; ++i) {
        Detail::TweenCore& tween = *_added[i];
        // Not counted as garbage here: the next Tick takes these over and counts the dead ones
        // itself.
        if (IsRunning(tween) && (any || Detail::HasTarget(tween, target))) visit(tween);
    }
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    ForEachRunning(target->handle(), [&](Detail::TweenCore& tween) {
        Detail::Kill(tween, complete);
        ++killed;
    });
    return killed;
}

int TweenManager::Complete(const Object* target) {
    if (target == nullptr) return 0;
    int completed = 0;
    ForEachRunning(target->handle(), [&](Detail::TweenCore& tween) {
        // Tweens without end are refused and stay uncounted.
        if (Detail::Complete(tween)) ++completed;
    });
    return completed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    ForEachRunning({}, [&](Detail::TweenCore& tween) {
        Detail::Kill(tween, complete);
        ++killed;
    });
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (target == nullptr) return false;
    const ObjectHandle handle = target->handle();
    const auto holds = [&](const Detail::TweenCore& tween) {
        // A tween whose object is gone stays listed until a later Tick kills it, so the links are
        // tested here.
        return IsRunning(tween) && Detail::LinksAlive(tween) && Detail::HasTarget(tween, handle);
    };
    for (size_t i = 0; i < _tweens.size(); ++i)
        if ((_targets[i] == handle || _targets[i] == LOOK_INSIDE) && holds(*_tweens[i])) return true;
    for (const auto& tween : _added)
        if (holds(*tween)) return true;
    return false;
}

size_t TweenManager::RunningCount() const {
    const auto running = [](const Detail::TweenCore& tween) { return IsRunning(tween) && Detail::LinksAlive(tween); };
    size_t total = 0;
    for (const auto* list : {&_tweens, &_added})
        for (const auto& tween : *list) total += running(*tween) ? 1 : 0;
    return total;
}

}  // namespace Orvane::Platform
