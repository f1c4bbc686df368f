#pragma once

#include <unordered_map>

#include "platform/scene/Object.h"

namespace Orvane::Platform {

// Bookkeeping of one Instantiate call: which original object became which copy, and every reference that was copied
// while the hierarchy's components were being copied, so that references into the hierarchy can point at the copy.
class CloneContext {
public:
    using RemapFunction = void (*)(void* reference, const CloneContext& context);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    void MapCopy(const Object& original, Object& copy) { _copies[original.handle().index] = {original.handle(), &copy}; }
    Object* CopyOf(ObjectHandle original) const;

    void Track(void* reference, RemapFunction remap) { _references[reference] = remap; }
    void Untrack(void* reference) { _references.erase(reference); }
    // Points every tracked reference into the copy and stops tracking; later copies are ordinary copies again.
    void RemapAndClose();

private:
    struct CopyEntry {
        ObjectHandle original;
        Object* copy;
    };
    std::unordered_map<uint32_t, CopyEntry> _copies;
    std::unordered_map<void*, RemapFunction> _references;
    CloneContext* _previous;
    bool _open = true;
};

}  // namespace Orvane::Platform
