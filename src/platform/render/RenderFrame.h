#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace Orvane::Platform {

struct LightState {
    Vector3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::white();
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.65f;
    float shadowDistance = 40;
};

struct CameraState {
    const Camera* camera = nullptr;
    Matrix4x4 worldToEye;
    Matrix4x4 projection;
    Vector3 position;
    Vector3 forward, right, up;
    float fieldOfView = 60, aspect = 1, nearClip = 0.3f, farClip = 1000;
    Color background;
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    const RenderTexture* target = nullptr;  // none: the screen
    uint32_t cullingMask = 0xffffffffu;
    LightState light;  // the light this camera's view is lit by
};

struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 localToWorld;
    Vector3 center;  // of a sphere around the mesh in world space
    float radius;
    uint32_t layerBit;
    bool castShadows, receiveShadows;
};

// Sprites, lines and particles: their vertices depend on the camera (lines and particles face it).
struct UnlitDraw {
    enum class Kind : uint8_t { Sprite, Line, Particles };
    Kind kind;
    const Renderer* renderer;  // the SpriteRenderer, LineRenderer or ParticleSystem
    const Material* material;
    Matrix4x4 localToWorld;
    Vector3 center;
    float radius;
    uint32_t layerBit;
    int sortingOrder;
};

// Everything the scene shows in one frame, as the render system hands it to a backend. Pointers are valid during the
// backend's Render call only.
struct RenderFrame {
    std::vector<CameraState> cameras;  // in drawing order
    std::vector<MeshDraw> meshes;
    std::vector<UnlitDraw> unlit;
    RenderSettings settings;
    const Material* defaultLit = nullptr;
    const Material* defaultUnlit = nullptr;

    void Clear() {
        cameras.clear();
        meshes.clear();
        unlit.clear();
    }
    const Material& MaterialOf(const Renderer& renderer, const Material& fallback) const {
        const Material* material = renderer.sharedMaterial();
        return material != nullptr ? *material : fallback;
    }
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& localToWorld, const Vector3& center,
                 float radius) {
        meshes.push_back({&mesh, &MaterialOf(renderer, *defaultLit), localToWorld, center, radius,
                          1u << (renderer.layer & 31), renderer.castShadows, renderer.receiveShadows});
    }
    void AddUnlit(UnlitDraw::Kind kind, const Renderer& renderer, const Matrix4x4& localToWorld,
                  const Vector3& center, float radius) {
        unlit.push_back({kind, &renderer, &MaterialOf(renderer, *defaultUnlit), localToWorld, center, radius,
                         1u << (renderer.layer & 31), renderer.sortingOrder});
    }
};

}  // namespace Orvane::Platform
