/*
 * Hands out one shared backend, built on the first call.
 */
#include "platform/render/null/NullBackend.h"

namespace Orvane::Platform {

NullBackend& NullBackend::Shared() {
    static NullBackend backend;
    return backend;
}

}  // namespace Orvane::Platform
