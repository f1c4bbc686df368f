/*
 * Turns a prepared frame into OpenGL calls. Render clears the whole drawable, then takes the
 * cameras in the frame's order: CameraPass sorts the scene into batches and runs, the shadow map
 * is drawn if the light casts, then opaque meshes, blended meshes and unlit quads go onto the
 * camera's image or the screen. RenderUi and DrawScreenRects draw over that result, and ReadScreen
 * copies it back. The passes share the context's state, so a pass sets what it depends on, and the
 * frame's counts gather in one Stats that Render resets.
 */
#include "platform/render/gl/GlBackend.h"

#include <algorithm>

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlShaderSources.h"

namespace Orvane::Platform {

namespace {
// Released GPU copies of destroyed meshes and images are looked for this often (in frames).
constexpr uint64_t RELEASE_INTERVAL = 120;
// Casters this far beyond the shadowed sphere, toward the light, still cast into it.
constexpr float SHADOW_MARGIN = 30.0f;
// Initialise writes these numbers into the shaders' texture uniforms once; the drawing code must
// bind to the same units.
constexpr GLuint TEXTURE_UNIT = 0, SHADOW_UNIT = 1;

// A sampler object overrides the filter and wrap settings of whatever texture is bound to its
// unit, so one texture can repeat on a mesh and clamp on a sprite. The mipmapped filter needs
// textures with a full set of mip levels.
GLuint MakeSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

// The program must be in use. Uniforms keep their values between draws, so uFog is written even
// when `fog` is null; otherwise screen rectangles drawn after a foggy camera would still be
// fogged.
void SetFog(GlProgram& program, const RenderSettings* fog) {
    program.Set("uFog", fog != nullptr && fog->fog ? 1 : 0);
    if (fog == nullptr) return;
    program.Set("uFogColor", fog->fogColor);
    program.Set("uFogRange", fog->fogStart, fog->fogEnd);
}
}  // namespace

// When Initialise fails, the half-built backend is destroyed here. That works at whatever step it
// stopped, because names not yet generated are 0 and OpenGL ignores deleting 0.
std::unique_ptr<GlBackend> GlBackend::Create(std::string& error) {
    std::unique_ptr<GlBackend> backend(new GlBackend());
    if (!backend->Initialise(error)) return nullptr;
    return backend;
}

bool GlBackend::Initialise(std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor: 33 is 3.3, and a
    // context with 21 is reported as "2.1".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    _lit = GlProgram::Build(GlShaderSources::LIT_VERTEX, GlShaderSources::LIT_FRAGMENT, error);
    if (_lit == nullptr) return false;
    _depth = GlProgram::Build(GlShaderSources::DEPTH_VERTEX, GlShaderSources::DEPTH_FRAGMENT, error);
    if (_depth == nullptr) return false;
    _unlit = GlProgram::Build(GlShaderSources::UNLIT_VERTEX, GlShaderSources::UNLIT_FRAGMENT, error);
    if (_unlit == nullptr) return false;
    // Uniforms are set on the program in use, hence Use before Set. The values stay with the
    // program, so the units need no setting again while drawing.
    _lit->Use();
    _lit->Set("uTexture", static_cast<int>(TEXTURE_UNIT));
    _lit->Set("uShadowMap", static_cast<int>(SHADOW_UNIT));
    _unlit->Use();
    _unlit->Set("uTexture", static_cast<int>(TEXTURE_UNIT));

    _textures = std::make_unique<GlTextureCache>();
    _shadowMap = std::make_unique<GlShadowMap>();
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_shadowInstanceBuffer);
    glGenVertexArrays(1, &_unlitArray);
    glGenBuffers(1, &_unlitBuffer);
    // The vertex array remembers the layout and the buffer bound while the pointers are set.
    // DrawUnlit can therefore refill _unlitBuffer and bind this array without describing the
    // vertices again.
    glBindVertexArray(_unlitArray);
    glBindBuffer(GL_ARRAY_BUFFER, _unlitBuffer);
    const GLsizei stride = sizeof(UnlitVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, color)));
    glBindVertexArray(0);
    _repeatSampler = MakeSampler(GL_REPEAT);
    _clampSampler = MakeSampler(GL_CLAMP_TO_EDGE);
    _ui = std::make_unique<GlUiPass>(*_unlit, *_textures, _clampSampler);
    // OpenGL keeps an error recorded until it is read, so one check at the end covers the setup
    // calls above. An error left over from before Create would fail it too.
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL reported an error while setting up the renderer";
        return false;
    }
    return true;
}

// The context must still be current here, as these calls act on whichever context is.
GlBackend::~GlBackend() {
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_shadowInstanceBuffer);
    glDeleteVertexArrays(1, &_unlitArray);
    glDeleteBuffers(1, &_unlitBuffer);
    glDeleteSamplers(1, &_repeatSampler);
    glDeleteSamplers(1, &_clampSampler);
}

// Goes back to the window's framebuffer if an offscreen image was in use. Sizes are raised to at
// least 1, so a window that reports 0 x 0 still gives DrawScreenRects a projection with a width
// and a height.
void GlBackend::SetScreen(int drawableWidth, int drawableHeight, int viewX, int viewY, int viewWidth, int viewHeight) {
    _offscreen.reset();
    _drawableWidth = std::max(drawableWidth, 1);
    _drawableHeight = std::max(drawableHeight, 1);
    _viewX = viewX;
    _viewY = viewY;
    _viewWidth = std::max(viewWidth, 1);
    _viewHeight = std::max(viewHeight, 1);
}

// The new image is checked before anything is replaced, so on failure the previous screen and its
// sizes stay in force. On success the view fills the image, with no bars.
bool GlBackend::UseOffscreenScreen(int width, int height) {
    auto target = std::make_unique<GlRenderTarget>(width, height);
    if (!target->IsComplete()) return false;
    _offscreen = std::move(target);
    _drawableWidth = _viewWidth = width;
    _drawableHeight = _viewHeight = height;
    _viewX = _viewY = 0;
    return true;
}

void GlBackend::BindScreen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen != nullptr ? _offscreen->framebuffer() : 0);
}

// Must come before RenderUi in a frame: it resets the counts that RenderUi adds to, and its clear
// would wipe out an interface drawn earlier.
void GlBackend::Render(const RenderFrame& frame) {
    _stats = {};
    // The counter is raised before the test, so the first sweep comes on frame 120 and the next on
    // frame 240.
    if (++_frameIndex % RELEASE_INTERVAL == 0) {
        _meshes.ReleaseDead();
        _textures->ReleaseDead();
    }
    // The whole drawable, so that the bars beside a letterboxed view are black.
    BindScreen();
    // glClear obeys the scissor rectangle and the depth mask but not the viewport. A scissor left
    // on would leave old pixels in the bars, and a mask left off would keep the old depth.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _drawableWidth, _drawableHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraState& camera : frame.cameras) DrawCamera(frame, camera);
    glBindVertexArray(0);
}

void GlBackend::RenderUi(const UiDrawList& list) {
    BindScreen();
    _stats.uiDrawCalls = _ui->Draw(list, _viewX, _viewY, _viewWidth, _viewHeight);
    _stats.drawCalls += _stats.uiDrawCalls;
}

// A camera whose target image cannot be had is skipped, rather than drawn on the screen by
// mistake.
void GlBackend::DrawCamera(const RenderFrame& frame, const CameraState& camera) {
    GlRenderTarget* target = camera.target != nullptr ? _textures->Target(*camera.target) : nullptr;
    if (camera.target != nullptr && target == nullptr) return;
    _pass.Prepare(frame, camera);
    // Cleared for each camera, so that one without shadows does not use the map drawn for the
    // camera before it. The shadow pass comes before the framebuffer and viewport are chosen
    // below, since it draws elsewhere.
    _shadowsReady = false;
    if (camera.light.shadows != LightShadows::None && !_pass.shadowInstances().empty()) DrawShadowMap(camera.light);

    if (target != nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
        glViewport(0, 0, target->width(), target->height());
        glDisable(GL_SCISSOR_TEST);
    } else {
        BindScreen();
        glViewport(_viewX, _viewY, _viewWidth, _viewHeight);
        glScissor(_viewX, _viewY, _viewWidth, _viewHeight);
        // The viewport does not limit glClear; the scissor does, and keeps this camera's
        // background colour out of the black bars.
        glEnable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    // With any other clear flag, the colour and depth of the cameras before stay and this one
    // draws into them.
    if (camera.clear == CameraClearFlags::SolidColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Triangles turn clockwise toward the viewer in this left-handed world.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // Opaque and blended batches share this one upload; a batch finds its instances through
    // `first`.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_pass.instances().size() * sizeof(MeshInstance)),
                 _pass.instances().data(), GL_STREAM_DRAW);
    DrawMeshBatches(_pass.opaqueBatches(), frame, camera, false);
    // Blended meshes come after the opaque ones, so that there is something behind them to blend
    // with. They are still tested against the depth but don't write it, so they cannot hide what
    // is drawn after them.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawMeshBatches(_pass.blendedBatches(), frame, camera, true);
    // Unlit quads and lines are drawn whichever way they face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Sprites lying on a surface (a face icon, a ground disk) win the depth test against it.
    glPolygonOffset(-1.0f, -2.0f);
    DrawUnlit(_pass.unlitVertices(), _pass.unlitRuns(), camera.projection * camera.worldToEye, camera.position,
              &frame.settings);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // The samplers read mip levels, and drawing changed just the top one. Without this, the image
    // would show old contents wherever it is drawn small.
    if (target != nullptr) {
        glBindTexture(GL_TEXTURE_2D, target->colorTexture());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Needs _pass prepared for the current camera, with at least one caster. Aim comes first, because
// the matrix used here and later in DrawMeshBatches follows from it.
void GlBackend::DrawShadowMap(const LightState& light) {
    _shadowMap->Aim(light.direction.normalized(), _pass.shadowCenter(), _pass.shadowRadius(), SHADOW_MARGIN);
    _shadowMap->Begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides, so that open meshes (a plane) cast too; the offset keeps lit faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    _depth->Use();
    _depth->Set("uViewProjection", _shadowMap->viewProjection());
    glBindBuffer(GL_ARRAY_BUFFER, _shadowInstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_pass.shadowInstances().size() * sizeof(MeshInstance)),
                 _pass.shadowInstances().data(), GL_STREAM_DRAW);
    for (const MeshBatch& batch : _pass.shadowBatches()) {
        const GlMeshCache::Entry& mesh = _meshes.Bind(*batch.mesh);
        BindInstances(_shadowInstanceBuffer, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++_stats.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    _shadowsReady = true;
}

// Describes the instance data to the vertex array bound at the time, so the mesh must be bound
// first. Seven groups of four floats go to locations 3 to 9: i = 2 is location 5, 32 bytes into
// the instance. OpenGL 3.3 has no draw call with a first instance, so `first` is added to the
// pointers instead, and they must be set again for each batch.
void GlBackend::BindInstances(GLuint buffer, uint32_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const size_t base = static_cast<size_t>(first) * sizeof(MeshInstance);
    for (GLuint i = 0; i < 7; ++i) {
        const GLuint location = 3 + i;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

// Colours are not premultiplied. A value of 0.8 with alpha 0.5 over 0.4 gives 0.8 when additive
// (0.4 + 0.4) and 0.6 otherwise (0.4 + 0.2).
void GlBackend::ApplyBlend(Material::Blend blend) {
    // The target's alpha is kept (an opaque screen stays opaque) while colours blend.
    if (blend == Material::Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlBackend::DrawMeshBatches(const std::vector<MeshBatch>& batches, const RenderFrame& frame,
                                const CameraState& camera, bool blended) {
    if (batches.empty()) return;
    _lit->Use();
    _lit->Set("uViewProjection", camera.projection * camera.worldToEye);
    _lit->Set("uCameraPosition", camera.position);
    const LightState& light = camera.light;
    _lit->Set("uToLight", -light.direction.normalized());
    _lit->Set("uLightColor", Color(light.color.r * light.intensity, light.color.g * light.intensity,
                                   light.color.b * light.intensity));
    _lit->Set("uAmbientSky", frame.settings.ambientSky);
    _lit->Set("uAmbientGround", frame.settings.ambientGround);
    SetFog(*_lit, &frame.settings);
    // 0 is no shadow, 1 hard, 2 any other kind of shadow. It depends on the map having been drawn
    // for this camera, not just on the light's setting.
    const int shadowMode = !_shadowsReady ? 0 : light.shadows == LightShadows::Hard ? 1 : 2;
    _lit->Set("uShadowMode", shadowMode);
    if (_shadowsReady) {
        _lit->Set("uLightViewProjection", _shadowMap->viewProjection());
        _lit->Set("uShadowStrength", light.shadowStrength);
        _lit->Set("uShadowTexel", _shadowMap->texelSize());
        // One and a half shadow texels in world units, so the offset grows as the map's texels
        // cover more ground: texels of 0.02 give 0.03.
        _lit->Set("uShadowNormalOffset", _shadowMap->worldTexel() * 1.5f);
        glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
        glBindTexture(GL_TEXTURE_2D, _shadowMap->texture());
    }
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindSampler(TEXTURE_UNIT, _repeatSampler);
    for (const MeshBatch& batch : batches) {
        const GlTextureCache::Bound texture = _textures->Find(batch.texture);
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        _lit->Set("uImageRowsDown", texture.rowsDown ? 1 : 0);
        // Opaque batches are drawn with blending disabled, so their blend factors would have no
        // effect.
        if (blended) ApplyBlend(batch.blend);
        const GlMeshCache::Entry& mesh = _meshes.Bind(*batch.mesh);
        BindInstances(_instanceBuffer, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++_stats.drawCalls;
        _stats.meshInstances += static_cast<int>(batch.count);
    }
    // A sampler left on the unit would go on overriding the settings of textures that later code
    // binds there.
    glBindSampler(TEXTURE_UNIT, 0);
}

// Draws the runs in the order given, as blending depends on it. Blending stays enabled and the
// vertex array bound on return; the callers put that right.
void GlBackend::DrawUnlit(const std::vector<UnlitVertex>& vertices, const std::vector<UnlitRun>& runs,
                          const Matrix4x4& viewProjection, const Vector3& eye, const RenderSettings* fog) {
    if (runs.empty()) return;
    _unlit->Use();
    _unlit->Set("uViewProjection", viewProjection);
    _unlit->Set("uCameraPosition", eye);
    SetFog(*_unlit, fog);
    glBindVertexArray(_unlitArray);
    glBindBuffer(GL_ARRAY_BUFFER, _unlitBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UnlitVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindSampler(TEXTURE_UNIT, _clampSampler);
    for (const UnlitRun& run : runs) {
        const GlTextureCache::Bound texture = _textures->Find(run.texture);
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        _unlit->Set("uImageRowsDown", texture.rowsDown ? 1 : 0);
        ApplyBlend(run.blend);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++_stats.drawCalls;
    }
    _stats.unlitVertices += static_cast<int>(vertices.size());
    glBindSampler(TEXTURE_UNIT, 0);
}

// Rectangles are in pixels of the view, measured from its bottom left corner, as the projection
// below maps 0 to the view's size. In a view 1080 wide, x = 540 is the middle.
void GlBackend::DrawScreenRects(const std::vector<ScreenRect>& rects) {
    if (rects.empty()) return;
    std::vector<UnlitVertex> vertices;
    // Two triangles of three vertices per rectangle.
    vertices.reserve(rects.size() * 6);
    for (const ScreenRect& r : rects) {
        const UnlitVertex corners[4] = {{{r.x, r.y, 0}, {0, 0}, r.color},
                                        {{r.x, r.y + r.height, 0}, {0, 0}, r.color},
                                        {{r.x + r.width, r.y + r.height, 0}, {0, 0}, r.color},
                                        {{r.x + r.width, r.y, 0}, {0, 0}, r.color}};
        CameraPass::AddQuad(vertices, corners);
    }
    BindScreen();
    glViewport(_viewX, _viewY, _viewWidth, _viewHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const std::vector<UnlitRun> runs = {
        {0, static_cast<uint32_t>(vertices.size()), {}, Material::Blend::Transparent}};
    DrawUnlit(vertices, runs,
              Matrix4x4::Orthographic(0, static_cast<float>(_viewWidth), 0, static_cast<float>(_viewHeight), -1, 1),
              Vector3::zero(), nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Reads the view without the bars. For the window, call it before the buffers are swapped, since
// the back buffer's contents are undefined afterwards. On failure `width` and `height` are already
// set, but `rgba` is untouched.
bool GlBackend::ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) {
    BindScreen();
    if (_offscreen == nullptr) glReadBuffer(GL_BACK);
    width = _viewWidth;
    height = _viewHeight;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Rows then follow each other without padding, as the sizes computed here assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(_viewX, _viewY, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, so rows are copied in reverse: with a height of 3, row
    // 0 of the result comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return true;
}

}  // namespace Orvane::Platform
