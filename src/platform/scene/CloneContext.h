#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace Orvane::Platform {

// Bookkeeping of one Instantiate call: which original object became which copy, and every reference that was copied
// while the hierarchy's components were being copied, so that references into the hierarchy can point at the copy.
// Its lists keep their storage from one call to the next, as a fight instantiates effects by the hundred.
class CloneContext {
public:
    using RemapFunction = void (*)(void* reference, const CloneContext& context);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    void MapCopy(const Object& original, Object& copy) { _lists.copies.push_back({original.handle(), &copy}); }
    // Only once RemapAndClose has begun.
    Object* CopyOf(ObjectHandle original) const;

    void Track(void* reference, RemapFunction remap) { _lists.references.emplace_back(reference, remap); }
    void Untrack(void* reference);
    // Points every tracked reference into the copy and stops tracking; later copies are ordinary copies again.
    void RemapAndClose();

private:
    struct CopyEntry {
        ObjectHandle original;
        Object* copy;
    };
    struct Lists {
        std::vector<CopyEntry> copies;  // by the originals' slots once remapping begins
        std::vector<std::pair<void*, RemapFunction>> references;  // as tracked; untracked ones emptied
    };
    // The storage a context leaves behind for the next one (nested contexts make do with their own).
    static Lists& Spare();

    Lists _lists;
    CloneContext* _previous;
    bool _open = true;
};

}  // namespace Orvane::Platform
