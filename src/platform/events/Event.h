#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Ref.h"

namespace Orvane::Platform {

using ListenerId = uint64_t;

// Multicast event. Raising iterates a snapshot: listeners added or removed while raising take effect next time.
// Copying an event copies its listeners (a cloned component keeps the listeners authored on its template); a method
// listener on a scene object follows Instantiate's remapping like any Ref, and is skipped once its object is gone.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerId Add(Handler handler) { return Insert(std::move(handler)); }

    // A method listener; it can be removed later by the same instance and method. `method` may be inherited.
    template <class T, class Owner>
    ListenerId Add(T* instance, void (Owner::*method)(Args...)) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the instance's class");
        return Insert(MethodBinding<T, Owner>{instance, method});
    }

    bool Remove(ListenerId id) {
        return RemoveWhere([id](const Listener& listener) { return listener.id == id; });
    }
    template <class T, class Owner>
    bool Remove(T* instance, void (Owner::*method)(Args...)) {
        return RemoveWhere([&](const Listener& listener) {
            const auto* binding = listener.handler.template target<MethodBinding<T, Owner>>();
            return binding != nullptr && binding->method == method && binding->Instance() == instance;
        });
    }
    void RemoveAll() { _listeners.reset(); }

    size_t Count() const { return _listeners ? _listeners->size() : 0; }

    void Raise(Args... args) const {
        if (!_listeners || _listeners->empty()) return;
        const std::shared_ptr<const std::vector<Listener>> snapshot = _listeners;
        for (const Listener& listener : *snapshot) listener.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    // Objects are held weakly: a destroyed listener is skipped instead of called, and a copy made by Instantiate
    // points at the copied object.
    template <class T, class Owner>
    struct MethodBinding {
        using Holder = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T*>;
        Holder instance;
        void (Owner::*method)(Args...);

        T* Instance() const {
            if constexpr (std::is_base_of_v<Object, T>) return instance.Get();
            else return instance;
        }
        void operator()(Args... args) const {
            if (T* target = Instance()) (target->*method)(args...);
        }
    };

    struct Listener {
        ListenerId id;
        Handler handler;
    };

    std::vector<Listener>& Writable() {
        // Copy on write: a raise in progress keeps its own snapshot.
        if (!_listeners) _listeners = std::make_shared<std::vector<Listener>>();
        else if (_listeners.use_count() > 1) _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        return *_listeners;
    }

    ListenerId Insert(Handler handler) {
        const ListenerId id = ++_nextId;
        Writable().push_back({id, std::move(handler)});
        return id;
    }

    template <class Predicate>
    bool RemoveWhere(Predicate predicate) {
        if (!_listeners) return false;
        auto found = std::find_if(_listeners->begin(), _listeners->end(), predicate);
        if (found == _listeners->end()) return false;
        const auto index = found - _listeners->begin();
        auto& listeners = Writable();
        listeners.erase(listeners.begin() + index);
        return true;
    }

    void CopyFrom(const Event& other) {
        _nextId = other._nextId;
        _listeners = other._listeners ? std::make_shared<std::vector<Listener>>(*other._listeners) : nullptr;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace Orvane::Platform
