/*
 * Turns a frame's draw lists into instance, batch and vertex arrays for one camera. Prepare first
 * derives the frustum planes and the shadow sphere, because the mesh and unlit lists are culled
 * against the planes and the shadow casters against the sphere. Each list is then filtered, sorted
 * through pointers into the frame, and written out so that neighbours with equal state share a
 * batch or run. The arrays are members refilled by each Prepare, so a backend must take one
 * camera's results before the next call.
 */
#include "platform/render/CameraPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvane::Platform {

namespace {
// Casters this far beyond the shadowed sphere still throw their shadows into it (a tall wall, a long evening shadow).
constexpr float SHADOW_CASTER_MARGIN = 30.0f;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

MeshInstance InstanceOf(const MeshDraw& draw) {
    const Material& material = *draw.material;
    MeshInstance instance;
    std::memcpy(instance.localToWorld, draw.localToWorld.m, sizeof instance.localToWorld);
    instance.color[0] = material.color.r;
    instance.color[1] = material.color.g;
    instance.color[2] = material.color.b;
    instance.color[3] = material.color.a;
    instance.uvTransform[0] = material.mainTextureScale.x;
    instance.uvTransform[1] = material.mainTextureScale.y;
    instance.uvTransform[2] = material.mainTextureOffset.x;
    instance.uvTransform[3] = material.mainTextureOffset.y;
    instance.params[0] = draw.receiveShadows ? 1.0f : 0.0f;
    instance.params[1] = material.shading == Material::Shading::Lit ? 1.0f : 0.0f;
    instance.params[2] = instance.params[3] = 0;
    return instance;
}

// Groups consecutive draws with the same mesh, texture and blend into batches.
void AppendBatched(std::vector<MeshInstance>& instances, std::vector<MeshBatch>& batches,
                   const std::vector<const MeshDraw*>& draws) {
    // Only neighbours are merged, so the order of the draws is kept: meshes A A B A give three
    // batches with counts 2, 1 and 1.
    for (const MeshDraw* draw : draws) {
        const TextureSource texture = TextureSource::Of(*draw->material);
        const Material::Blend blend = draw->material->blend;
        // The last test checks that the batch still ends where the next instance will go, since a
        // batch can only describe one unbroken range.
        if (batches.empty() || batches.back().mesh != draw->mesh || !(batches.back().texture == texture) ||
            batches.back().blend != blend || batches.back().first + batches.back().count != instances.size()) {
            batches.push_back({draw->mesh, texture, blend, static_cast<uint32_t>(instances.size()), 0});
        }
        // The batch is opened with count 0 before its first instance is added, so `first` is the
        // index of that instance.
        instances.push_back(InstanceOf(*draw));
        ++batches.back().count;
    }
}

// Addresses serve only to bring equal meshes, and equal textures within them, next to each other
// for AppendBatched; the resulting order means nothing else.
bool ByMeshAndTexture(const MeshDraw* a, const MeshDraw* b) {
    if (a->mesh != b->mesh) return a->mesh < b->mesh;
    return TextureSource::Of(*a->material) < TextureSource::Of(*b->material);
}
}  // namespace

void CameraPass::Prepare(const RenderFrame& frame, const CameraState& camera) {
    const Matrix4x4 clip = camera.projection * camera.worldToEye;
    // A point is inside the clip volume when -w <= x, y, z <= w. Each pair of planes is therefore
    // the w row plus and minus the x, y or z row: i = 0 gives w + x >= 0 (left), i = 1 gives w - x
    // >= 0 (right), and so on to the near and far planes. The normals point inward.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 normal{clip(3, 0) + sign * clip(row, 0), clip(3, 1) + sign * clip(row, 1),
                             clip(3, 2) + sign * clip(row, 2)};
        // Dividing by the normal's length turns the plane equation into a distance in world units,
        // which IsVisible needs to compare it with a radius. The floor avoids a division by zero.
        const float length = std::max(normal.magnitude(), 1e-12f);
        _planeNormals[i] = normal / length;
        _planeOffsets[i] = (clip(3, 3) + sign * clip(row, 3)) / length;
    }

    // Shadows end at the shadow distance or the far plane, whichever is nearer; the eight corners
    // are those of the frustum cut off there.
    const float shadowFar = std::min(camera.light.shadowDistance, camera.farClip);
    Vector3 corners[8];
    int count = 0;
    for (float distance : {camera.nearClip, shadowFar}) {
        const float halfHeight = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f) * distance;
        const float halfWidth = halfHeight * camera.aspect;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners[count++] = camera.position + camera.forward * distance + camera.right * (sx * halfWidth) +
                                   camera.up * (sy * halfHeight);
    }
    // The sphere is centred on the average of the corners and reaches the farthest one. Its radius
    // depends on the field of view, aspect and distances but not on where the camera looks, so
    // turning the camera does not resize the shadowed area.
    _shadowCenter = Vector3::zero();
    for (const Vector3& corner : corners) _shadowCenter += corner / 8.0f;
    _shadowRadius = 0;
    for (const Vector3& corner : corners)
        _shadowRadius = std::max(_shadowRadius, Vector3::Distance(corner, _shadowCenter));

    PrepareMeshes(frame, camera);
    PrepareShadowCasters(frame, camera);
    PrepareUnlit(frame, camera);
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a signed distance of
// -1.5 passes and -2.5 does not. A sphere near a frustum corner can pass though it is outside,
// which costs a needless draw but loses nothing visible.
bool CameraPass::IsVisible(const Vector3& center, float radius) const {
    for (int i = 0; i < 6; ++i)
        if (Vector3::Dot(_planeNormals[i], center) + _planeOffsets[i] < -radius) return false;
    return true;
}

void CameraPass::PrepareMeshes(const RenderFrame& frame, const CameraState& camera) {
    _instances.clear();
    _opaque.clear();
    _blended.clear();
    _meshOrder.clear();
    for (const MeshDraw& draw : frame.meshes)
        if ((draw.layerBit & camera.cullingMask) != 0 && !draw.material->IsBlended() &&
            IsVisible(draw.center, draw.radius))
            _meshOrder.push_back(&draw);
    std::sort(_meshOrder.begin(), _meshOrder.end(), ByMeshAndTexture);
    AppendBatched(_instances, _opaque, _meshOrder);

    _meshOrder.clear();
    for (const MeshDraw& draw : frame.meshes)
        if ((draw.layerBit & camera.cullingMask) != 0 && draw.material->IsBlended() &&
            IsVisible(draw.center, draw.radius))
            _meshOrder.push_back(&draw);
    // Blended meshes must be drawn far to near for their colours to mix correctly, so distance
    // decides here and batches form only where neighbours happen to match. Squared distances sort
    // the same way without a square root.
    const Vector3 eye = camera.position;
    std::sort(_meshOrder.begin(), _meshOrder.end(), [&](const MeshDraw* a, const MeshDraw* b) {
        return (a->center - eye).sqrMagnitude() > (b->center - eye).sqrMagnitude();
    });
    // Blended instances follow the opaque ones in the same array: after 10 opaque instances the
    // first blended batch starts at 10.
    AppendBatched(_instances, _blended, _meshOrder);
}

void CameraPass::PrepareShadowCasters(const RenderFrame& frame, const CameraState& camera) {
    _shadowInstances.clear();
    _shadow.clear();
    _meshOrder.clear();
    // Returning after the clears leaves the lists empty, rather than holding the casters of an
    // earlier Prepare.
    if (camera.light.shadows == LightShadows::None) return;
    for (const MeshDraw& draw : frame.meshes) {
        if (!draw.castShadows || draw.material->IsBlended() || (draw.layerBit & camera.cullingMask) == 0) continue;
        // The view frustum is not tested, because a mesh out of sight can still throw a shadow
        // into view. With a shadow radius of 20 and a mesh radius of 2, casters are kept up to 20
        // + 2 + 30 = 52 units from the centre.
        if (Vector3::Distance(draw.center, _shadowCenter) > _shadowRadius + draw.radius + SHADOW_CASTER_MARGIN)
            continue;
        _meshOrder.push_back(&draw);
    }
    std::sort(_meshOrder.begin(), _meshOrder.end(),
              [](const MeshDraw* a, const MeshDraw* b) { return a->mesh < b->mesh; });
    for (const MeshDraw* draw : _meshOrder) {
        // Casters are grouped by mesh alone; the texture and blend of these batches are
        // placeholders, not taken from the material.
        if (_shadow.empty() || _shadow.back().mesh != draw->mesh)
            _shadow.push_back({draw->mesh, {}, Material::Blend::Opaque, static_cast<uint32_t>(_shadowInstances.size()), 0});
        _shadowInstances.push_back(InstanceOf(*draw));
        ++_shadow.back().count;
    }
}

void CameraPass::PrepareUnlit(const RenderFrame& frame, const CameraState& camera) {
    _vertices.clear();
    _runs.clear();
    _unlitOrder.clear();
    for (const UnlitDraw& draw : frame.unlit)
        if ((draw.layerBit & camera.cullingMask) != 0 && IsVisible(draw.center, draw.radius))
            _unlitOrder.push_back(&draw);
    const Vector3 eye = camera.position;
    // The sorting order wins over distance; within one order the farthest comes first. The stable
    // sort leaves ties in the frame's order, so overlapping sprites at equal distance do not swap
    // places at random.
    std::stable_sort(_unlitOrder.begin(), _unlitOrder.end(), [&](const UnlitDraw* a, const UnlitDraw* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return (a->center - eye).sqrMagnitude() > (b->center - eye).sqrMagnitude();
    });
    for (const UnlitDraw* draw : _unlitOrder) {
        switch (draw->kind) {
            case UnlitDraw::Kind::Sprite: AddSprite(*draw); break;
            case UnlitDraw::Kind::Line: AddLine(*draw, camera); break;
            case UnlitDraw::Kind::Particles: AddParticles(*draw, camera); break;
        }
    }
}

// The triangles are 0-1-2 and 0-2-3, sharing the diagonal from 0 to 2. There are no indices, so a
// quad takes six vertices.
void CameraPass::AddQuad(std::vector<UnlitVertex>& out, const UnlitVertex corners[4]) {
    out.insert(out.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

// Call this after the vertices are appended, with the array size from before: the run covers
// everything from `first` to the end, and nothing appended means no run.
void CameraPass::AddRun(uint32_t first, const TextureSource& texture, Material::Blend blend) {
    const auto end = static_cast<uint32_t>(_vertices.size());
    if (end == first) return;
    // Sprites and particles always blend; an opaque material on them means ordinary alpha blending.
    if (blend == Material::Blend::Opaque) blend = Material::Blend::Transparent;
    // Extends the last run when the state matches and it ends at `first`: two sprites with one
    // texture turn {0, 6} into {0, 12}. The blend is normalized above first, so Opaque and
    // Transparent draws can merge.
    if (!_runs.empty() && _runs.back().texture == texture && _runs.back().blend == blend &&
        _runs.back().first + _runs.back().count == first) {
        _runs.back().count += end - first;
        return;
    }
    _runs.push_back({first, end - first, texture, blend});
}

void CameraPass::AddSprite(const UnlitDraw& draw) {
    const auto& renderer = static_cast<const SpriteRenderer&>(*draw.renderer);
    // The sprite is dereferenced unchecked, so a sprite draw must only enter the frame with a
    // sprite set.
    const Sprite& sprite = *renderer.sprite();
    const Vector2 size = renderer.size();
    // The pivot is a fraction of the size: pivot 0.5 on a width of 2 puts the edges at -1 and 1
    // around the object's origin.
    const float left = -sprite.pivot.x * size.x, bottom = -sprite.pivot.y * size.y;
    const float u0 = renderer.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const float vTop = renderer.flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    const Color color = Multiply(renderer.color, draw.material->color);
    const Matrix4x4& m = draw.localToWorld;
    const UnlitVertex corners[4] = {
        {m.MultiplyPoint3x4({left, bottom, 0}), {u0, vBottom}, color},
        {m.MultiplyPoint3x4({left, bottom + size.y, 0}), {u0, vTop}, color},
        {m.MultiplyPoint3x4({left + size.x, bottom + size.y, 0}), {u1, vTop}, color},
        {m.MultiplyPoint3x4({left + size.x, bottom, 0}), {u1, vBottom}, color},
    };
    const auto first = static_cast<uint32_t>(_vertices.size());
    AddQuad(_vertices, corners);
    AddRun(first, {&sprite, nullptr, TextureSource::Fallback::White}, draw.material->blend);
}

void CameraPass::AddLine(const UnlitDraw& draw, const CameraState& camera) {
    const auto& line = static_cast<const LineRenderer&>(*draw.renderer);
    const std::vector<Vector3>& local = line.positions();
    const size_t n = local.size();
    std::vector<Vector3> points(n);
    for (size_t i = 0; i < n; ++i) points[i] = draw.localToWorld.MultiplyPoint3x4(local[i]);
    // Each point gets a sideways offset across the line as the camera sees it.
    std::vector<Vector3> sides(n);
    for (size_t i = 0; i < n; ++i) {
        // An inner point takes its direction from its two neighbours, an end point from its single
        // segment. Adjoining quads use the same offset at their common point, so the strip has no
        // gaps at bends.
        const Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1]).normalized();
        Vector3 side = Vector3::Cross(tangent, camera.position - points[i]).normalized();
        // A unit vector has squared length 1, so a value under 0.5 means the side collapsed, as
        // when the line points straight at the eye; the camera's up stands in for it.
        if (side.sqrMagnitude() < 0.5f) side = camera.up;
        // Counts points, not length: the third of five points gets t = 0.5 however they are
        // spaced. Width, colour and the u coordinate all follow it.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        sides[i] = side * (Mathf::LerpUnclamped(line.startWidth, line.endWidth, t) * 0.5f);
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    // Fewer than two points make no quads, and AddRun then adds no run.
    for (size_t i = 0; i + 1 < n; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const Color c0 = Multiply(Color::LerpUnclamped(line.startColor, line.endColor, t0), draw.material->color);
        const Color c1 = Multiply(Color::LerpUnclamped(line.startColor, line.endColor, t1), draw.material->color);
        const UnlitVertex corners[4] = {
            {points[i] - sides[i], {t0, 1}, c0},
            {points[i] + sides[i], {t0, 0}, c0},
            {points[i + 1] + sides[i + 1], {t1, 0}, c1},
            {points[i + 1] - sides[i + 1], {t1, 1}, c1},
        };
        AddQuad(_vertices, corners);
    }
    AddRun(first, TextureSource::Of(*draw.material), draw.material->blend);
}

void CameraPass::AddParticles(const UnlitDraw& draw, const CameraState& camera) {
    const auto& system = static_cast<const ParticleSystem&>(*draw.renderer);
    const auto first = static_cast<uint32_t>(_vertices.size());
    // Positions are used as world space, without the draw's matrix. Particles keep the system's
    // own order; only whole systems are sorted by distance.
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float half = system.SizeAt(particle) * 0.5f;
        // Spanning each quad with the camera's right and up keeps it parallel to the screen.
        const Vector3 right = camera.right * half, up = camera.up * half;
        const Color color = Multiply(system.ColorAt(particle), draw.material->color);
        const UnlitVertex corners[4] = {
            {particle.position - right - up, {0, 1}, color},
            {particle.position - right + up, {0, 0}, color},
            {particle.position + right + up, {1, 0}, color},
            {particle.position + right - up, {1, 1}, color},
        };
        AddQuad(_vertices, corners);
    }
    AddRun(first, TextureSource::Of(*draw.material, TextureSource::Fallback::SoftDot), draw.material->blend);
}

}  // namespace Orvane::Platform
