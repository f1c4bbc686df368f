#pragma once

#include <epoxy/gl.h>

#include <unordered_map>

#include "platform/render/Mesh.h"

namespace Orvane::Platform {

// GPU copies of meshes: a vertex array per mesh, uploaded on first use and again whenever the mesh changes, freed
// once the mesh is gone.
class GlMeshCache {
public:
    struct Entry {
        ObjectHandle mesh;
        uint32_t revision = 0;
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Bound vertex array of `mesh`, with the per-vertex attributes 0 (position), 1 (normal) and 2 (uv) set up.
    const Entry& Bind(const Mesh& mesh);
    // Frees the copies of meshes that no longer exist.
    void ReleaseDead();
    size_t size() const { return _entries.size(); }

private:
    static void Release(Entry& entry);
    std::unordered_map<uint32_t, Entry> _entries;  // by object slot
};

}  // namespace Orvane::Platform
