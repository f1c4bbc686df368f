#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Platform {

// Identity of an object: a slot in the process-wide object table plus the slot's generation when the object took it.
// A handle outlives its object safely: once the object is gone the slot's generation moves on and the handle no longer
// resolves.
struct ObjectHandle {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object;

namespace ObjectTable {
ObjectHandle Acquire(Object* object);
void Release(ObjectHandle handle);
size_t LiveCount();

namespace Detail {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table's slots as they stand, for the inline lookups below: every Ref reads through them, many times a frame.
extern const Slot* slots;
extern size_t slotCount;
extern uint64_t releases;
}  // namespace Detail

// Grows by one with every object that goes: while it keeps its value, every handle that resolved still does.
inline uint64_t ReleaseCount() { return Detail::releases; }

inline Object* Resolve(ObjectHandle handle) {
    if (handle.index == 0 || handle.index >= Detail::slotCount) return nullptr;
    const Detail::Slot& slot = Detail::slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}
inline bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
}  // namespace ObjectTable

// Base of every scene object and component. Copying an object gives the copy an identity of its own.
class Object {
public:
    Object() : _handle(ObjectTable::Acquire(this)), _serial(++_made) {}
    Object(const Object& other) : _handle(ObjectTable::Acquire(this)), _serial(++_made), _destroyRequested(false) {
        (void)other;
    }
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { ObjectTable::Release(_handle); }

    ObjectHandle handle() const { return _handle; }
    // Numbers the objects in the order they were made, never twice: for orders that must not hang on which slots of
    // the object table happened to be free (and so on how long unrelated objects lived).
    uint64_t serial() const { return _serial; }
    // True once Destroy has been asked for this object or for a GameObject it belongs to; the object stays live until
    // the end of the frame.
    virtual bool IsDestroyRequested() const { return _destroyRequested; }

    // Deferred destruction of a GameObject (with its components and children) or a single component.
    static void Destroy(Object* object);

protected:
    friend class Scene;
    // Called once per object by Destroy; queues the object with its scene.
    virtual void RequestDestroy() = 0;
    ObjectHandle _handle;
    uint64_t _serial;
    bool _destroyRequested = false;

private:
    inline static uint64_t _made = 0;
};

// True when `object` is set and has not been destroyed yet. The pointer must still point at the object's memory, so
// this answers for a pointer just handed over; whether an object kept from an earlier frame still exists is what a
// Ref answers.
inline bool IsLive(const Object* object) { return object != nullptr && ObjectTable::IsAlive(object->handle()); }

}  // namespace Orvane::Platform
