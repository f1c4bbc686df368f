/*
 * Keeps the active clone context per thread and the lists it fills. A new context becomes
 * Current() and remembers the one before it; RemapAndClose, or else the destructor, puts that one
 * back.
 */
#include "platform/scene/CloneContext.h"

#include <algorithm>

namespace Orvane::Platform {

namespace {
thread_local CloneContext* current = nullptr;

template <class Entry>
bool BySlot(const Entry& a, const Entry& b) {
    return a.original.index < b.original.index;
}
}  // namespace

CloneContext::Lists& CloneContext::Spare() {
    thread_local Lists spare;
    return spare;
}

CloneContext* CloneContext::Current() { return current; }

CloneContext::CloneContext() : _lists(std::move(Spare())), _previous(current) { current = this; }

CloneContext::~CloneContext() {
    if (_open) current = _previous;
    Lists& spare = Spare();
    // The larger storage is kept: a spare with room for 100 copies is not replaced by one for 40.
    if (spare.copies.capacity() >= _lists.copies.capacity()) return;
    _lists.copies.clear();
    _lists.references.clear();
    spare = std::move(_lists);
}

void CloneContext::Untrack(void* reference) {
    // Every entry: a reference assigned more than once was tracked as often.
    for (auto& [tracked, remap] : _lists.references)
        if (tracked == reference) tracked = nullptr;
}

Object* CloneContext::CopyOf(ObjectHandle original) const {
    const auto& copies = _lists.copies;
    const auto it = std::lower_bound(copies.begin(), copies.end(), CopyEntry{original, nullptr}, BySlot<CopyEntry>);
    // The search compares slot indexes only, so the whole handle must still match.
    if (it == copies.end() || !(it->original == original)) return nullptr;
    return it->copy;
}

void CloneContext::RemapAndClose() {
    // Closed before remapping, so nothing tracked through Current() can grow the list being
    // walked.
    current = _previous;
    _open = false;
    std::sort(_lists.copies.begin(), _lists.copies.end(), BySlot<CopyEntry>);
    for (const auto& [reference, remap] : _lists.references)
        if (reference != nullptr) remap(reference, *this);
    _lists.references.clear();
}

}  // namespace Orvane::Platform
