#pragma once

#include <type_traits>

#include "platform/scene/CloneContext.h"
#include "platform/scene/Object.h"

namespace Orvane::Platform {

// Weak reference to a scene object or component. It reads as empty once its object has been destroyed.
// References made while a hierarchy is being instantiated (copied, converted or assigned) are remapped to the copy when
// they point inside it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) {
        Assign(pointer);
        TrackCopy();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
        TrackCopy();
    }
    Ref(const Ref& other) : _pointer(other._pointer), _handle(other._handle) { TrackCopy(); }
    Ref& operator=(const Ref& other) {
        _pointer = other._pointer;
        _handle = other._handle;
        TrackCopy();
        return *this;
    }
    ~Ref() {
        if (CloneContext* context = CloneContext::Current()) context->Untrack(this);
    }

    T* Get() const { return _pointer != nullptr && ObjectTable::IsAlive(_handle) ? _pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsLive() const { return Get() != nullptr; }
    void Reset() {
        _pointer = nullptr;
        _handle = {};
    }

    // Same object (both empty counts as equal); a destroyed target compares as empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Assign(T* pointer) {
        _pointer = pointer;
        _handle = {};
        if (pointer == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _handle = static_cast<const Object*>(pointer)->handle();
        } else {
            if (auto* object = dynamic_cast<const Object*>(pointer)) _handle = object->handle();
            else _pointer = nullptr;
        }
    }

    void TrackCopy() {
        if (_handle.index == 0) return;
        if (CloneContext* context = CloneContext::Current()) context->Track(this, &Ref::Remap);
    }

    static void Remap(void* self, const CloneContext& context) {
        auto* ref = static_cast<Ref*>(self);
        if (Object* copy = context.CopyOf(ref->_handle)) {
            T* typed = dynamic_cast<T*>(copy);
            ref->_pointer = typed;
            ref->_handle = typed != nullptr ? copy->handle() : ObjectHandle{};
        }
    }

    T* _pointer = nullptr;
    ObjectHandle _handle;
};

}  // namespace Orvane::Platform
