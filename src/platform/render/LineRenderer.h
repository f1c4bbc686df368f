#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Orvane::Platform {

// A strip through its points that always faces the camera; width and colour go from the first point to the last.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Points in world space, else in the object's own space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; 0 hides the line.
    void SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    Vector3 GetPosition(int index) const { return _positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, const Vector3& position) { _positions.at(static_cast<size_t>(index)) = position; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return _positions; }

protected:
    void AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const override;

private:
    std::vector<Vector3> _positions;
};

}  // namespace Orvane::Platform
