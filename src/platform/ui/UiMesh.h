#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/ui/UiDrawList.h"

namespace Orvane::Platform {

// The triangles of one graphic in the local space of its rect transform, with the one texture they sample.
class UiMesh {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
        texture = {};
    }
    uint32_t AddVertex(Vector2 position, Vector2 uv, const Color& color) {
        _vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(_vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Corners lower left, upper left, upper right, lower right.
    void AddQuad(const UiVertex (&corners)[4]) {
        const auto first = static_cast<uint32_t>(_vertices.size());
        _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }

    const std::vector<UiVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    bool empty() const { return _indices.empty(); }

    UiTexture texture;

private:
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace Orvane::Platform
