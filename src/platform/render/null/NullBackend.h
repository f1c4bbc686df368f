#pragma once

#include "platform/render/RenderBackend.h"

namespace Orvane::Platform {

// Draws nothing: headless runs and tests. Scenes with renderers run unchanged on it.
class NullBackend final : public RenderBackend {
public:
    static NullBackend& Shared();
    bool DrawsFrames() const override { return false; }
    void Render(const RenderFrame& frame) override {}
};

}  // namespace Orvane::Platform
