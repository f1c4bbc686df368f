#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/CameraPass.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlUiPass.h"

namespace Orvane::Platform {

// Draws frames with OpenGL 3.3 core on the context current when it is made (and used). Opaque meshes go in
// instanced batches per mesh and texture; sprites, lines and particles are built on the CPU and drawn in runs per
// texture. Screen cameras draw on the window's framebuffer, or on an offscreen image for screenshots; the user
// interface goes over them there.
class GlBackend final : public RenderBackend {
public:
    struct Stats {
        int drawCalls = 0;  // the user interface's included
        int meshInstances = 0;
        int unlitVertices = 0;
        int uiDrawCalls = 0;
    };

    // None, with the reason in `error`, when the context cannot run the shaders.
    static std::unique_ptr<GlBackend> Create(std::string& error);
    ~GlBackend() override;

    bool DrawsFrames() const override { return true; }
    void Render(const RenderFrame& frame) override;
    void RenderUi(const UiDrawList& list) override;

    // Screen cameras draw into this rectangle of the window's framebuffer (drawable pixels); the rest stays black.
    void SetScreen(int drawableWidth, int drawableHeight, int viewX, int viewY, int viewWidth, int viewHeight);
    // Screen cameras draw into an offscreen image of this size instead, whatever the window's size.
    bool UseOffscreenScreen(int width, int height);
    void DrawScreenRects(const std::vector<ScreenRect>& rects);
    // The screen image as last drawn, rows from the top, 4 bytes a pixel.
    bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba);

    const Stats& lastFrameStats() const { return _stats; }

private:
    GlBackend() = default;
    bool Initialise(std::string& error);
    void BindScreen() const;
    void DrawCamera(const RenderFrame& frame, const CameraState& camera);
    void DrawShadowMap(const LightState& light);
    void DrawMeshBatches(const std::vector<MeshBatch>& batches, const RenderFrame& frame, const CameraState& camera,
                         bool blended);
    void DrawUnlit(const std::vector<UnlitVertex>& vertices, const std::vector<UnlitRun>& runs,
                   const Matrix4x4& viewProjection, const Vector3& eye, const RenderSettings* fog);
    void BindInstances(GLuint buffer, uint32_t first) const;
    static void ApplyBlend(Material::Blend blend);

    std::unique_ptr<GlProgram> _lit, _depth, _unlit;
    GlMeshCache _meshes;
    std::unique_ptr<GlTextureCache> _textures;
    std::unique_ptr<GlShadowMap> _shadowMap;
    std::unique_ptr<GlRenderTarget> _offscreen;
    std::unique_ptr<GlUiPass> _ui;
    GLuint _instanceBuffer = 0, _shadowInstanceBuffer = 0;
    GLuint _unlitArray = 0, _unlitBuffer = 0;
    GLuint _repeatSampler = 0, _clampSampler = 0;
    int _drawableWidth = 1, _drawableHeight = 1;
    int _viewX = 0, _viewY = 0, _viewWidth = 1, _viewHeight = 1;
    bool _shadowsReady = false;
    uint64_t _frameIndex = 0;
    CameraPass _pass;
    Stats _stats;
};

}  // namespace Orvane::Platform
