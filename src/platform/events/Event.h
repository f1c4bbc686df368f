#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Orvane::Platform {

using ListenerId = uint64_t;

// Multicast event. Raising iterates a snapshot: listeners added or removed while raising take effect next time.
// Copying an event copies its listeners (a cloned component keeps the listeners authored on its template).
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

    ListenerId Add(Handler handler) { return Insert(nullptr, {}, std::move(handler)); }

    // A method listener; it can be removed later by the same instance and method.
    template <class T>
    ListenerId Add(T* instance, void (T::*method)(Args...)) {
        return Insert(instance, KeyOf(method), [instance, method](Args... args) { (instance->*method)(args...); });
    }

    bool Remove(ListenerId id) {
        return RemoveWhere([id](const Listener& listener) { return listener.id == id; });
    }
    template <class T>
    bool Remove(T* instance, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        return RemoveWhere([&](const Listener& listener) {
            return listener.instance == instance && listener.method == key;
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
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        ListenerId id;
        const void* instance;
        MethodKey method;
        Handler handler;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey), "member function pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    std::vector<Listener>& Writable() {
        // Copy on write: a raise in progress keeps its own snapshot.
        if (!_listeners) _listeners = std::make_shared<std::vector<Listener>>();
        else if (_listeners.use_count() > 1) _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        return *_listeners;
    }

    ListenerId Insert(const void* instance, MethodKey method, Handler handler) {
        const ListenerId id = ++_nextId;
        Writable().push_back({id, instance, method, std::move(handler)});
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
