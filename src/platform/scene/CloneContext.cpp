#include "platform/scene/CloneContext.h"

namespace Orvane::Platform {

namespace {
thread_local CloneContext* current = nullptr;
}

CloneContext::CloneContext() : _previous(current) { current = this; }

CloneContext::~CloneContext() {
    if (_open) current = _previous;
}

CloneContext* CloneContext::Current() { return current; }

Object* CloneContext::CopyOf(ObjectHandle original) const {
    auto it = _copies.find(original.index);
    if (it == _copies.end() || !(it->second.original == original)) return nullptr;
    return it->second.copy;
}

void CloneContext::RemapAndClose() {
    current = _previous;
    _open = false;
    for (auto& [reference, remap] : _references) remap(reference, *this);
    _references.clear();
}

}  // namespace Orvane::Platform
