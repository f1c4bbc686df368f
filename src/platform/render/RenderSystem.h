#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class Camera;
class Light;
class Renderer;

// Gathers the scene's cameras, light and renderers at the render step of every frame and hands them to the backend.
// Renderers, cameras and lights sign in while they are enabled on an active object. The backend is the null one until
// another is set; it must outlive the scene or be replaced first.
class RenderSystem final : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);

    uint32_t Phases() const override { return PhaseBit(FramePhase::Render); }
    void Tick(FramePhase phase) override { Render(); }

    // Collects the frame and draws it now; also redraws a scene that is not being stepped (a paused game).
    void Render();
    void SetBackend(RenderBackend* backend);
    RenderBackend& backend() const { return *_backend; }

    RenderSettings settings;

    size_t rendererCount() const { return _renderers.size(); }
    size_t cameraCount() const { return _cameras.size(); }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);

    // The light used when the scene has none.
    static LightState DefaultLight();

private:
    void Collect();
    LightState LightFor(const Camera& camera) const;

    RenderBackend* _backend;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    Material _defaultLit{"Default-Lit", Color::white(), Material::Shading::Lit};
    Material _defaultUnlit{"Default-Unlit", Color::white(), Material::Shading::Unlit};
    RenderFrame _frame;  // kept between frames so its lists keep their storage
};

}  // namespace Orvane::Platform
