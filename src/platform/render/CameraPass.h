#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/TextureSource.h"

namespace Orvane::Platform {

// Per-instance data of a mesh draw, laid out as the lit shader reads it.
struct MeshInstance {
    float localToWorld[16];
    float color[4];
    float uvTransform[4];  // scale x, scale y, offset x, offset y
    float params[4];       // receives shadows (0/1), lit (0/1)
};

// Instances [first, first + count) of one mesh with one texture and one blend mode.
struct MeshBatch {
    const Mesh* mesh;
    TextureSource texture;
    Material::Blend blend;
    uint32_t first, count;
};

struct UnlitVertex {
    Vector3 position;
    Vector2 uv;  // v = 0 at the top row of the image
    Color color;
};

struct UnlitRun {
    uint32_t first, count;  // vertices, three per triangle
    TextureSource texture;
    Material::Blend blend;
};

// What one camera draws, worked out on the CPU, ready for a backend to upload: the meshes it sees in batches
// (opaque ones grouped by mesh and texture, blended ones back to front), the shadow casters around it, and the
// camera-facing geometry of its sprites, lines and particles, in drawing order.
class CameraPass {
public:
    void Prepare(const RenderFrame& frame, const CameraState& camera);

    const std::vector<MeshInstance>& instances() const { return _instances; }
    const std::vector<MeshBatch>& opaqueBatches() const { return _opaque; }
    const std::vector<MeshBatch>& blendedBatches() const { return _blended; }
    const std::vector<MeshInstance>& shadowInstances() const { return _shadowInstances; }
    const std::vector<MeshBatch>& shadowBatches() const { return _shadow; }
    const std::vector<UnlitVertex>& unlitVertices() const { return _vertices; }
    const std::vector<UnlitRun>& unlitRuns() const { return _runs; }
    // The part of the view that gets shadows: a sphere around the near part of the view frustum.
    Vector3 shadowCenter() const { return _shadowCenter; }
    float shadowRadius() const { return _shadowRadius; }

    // Appends the two triangles of a quad given corner by corner around its edge.
    static void AddQuad(std::vector<UnlitVertex>& out, const UnlitVertex corners[4]);

private:
    void PrepareMeshes(const RenderFrame& frame, const CameraState& camera);
    void PrepareShadowCasters(const RenderFrame& frame, const CameraState& camera);
    void PrepareUnlit(const RenderFrame& frame, const CameraState& camera);
    void AddSprite(const UnlitDraw& draw);
    void AddLine(const UnlitDraw& draw, const CameraState& camera);
    void AddParticles(const UnlitDraw& draw, const CameraState& camera);
    void AddRun(uint32_t first, const TextureSource& texture, Material::Blend blend);

    bool IsVisible(const Vector3& center, float radius) const;

    Vector3 _planeNormals[6];
    float _planeOffsets[6];
    Vector3 _shadowCenter;
    float _shadowRadius = 0;
    std::vector<MeshInstance> _instances;
    std::vector<MeshBatch> _opaque;
    std::vector<MeshBatch> _blended;
    std::vector<MeshInstance> _shadowInstances;
    std::vector<MeshBatch> _shadow;
    std::vector<UnlitVertex> _vertices;
    std::vector<UnlitRun> _runs;
    std::vector<const MeshDraw*> _meshOrder;
    std::vector<const UnlitDraw*> _unlitOrder;
};

}  // namespace Orvane::Platform
