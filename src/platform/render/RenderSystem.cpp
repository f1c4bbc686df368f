/*
 * Keeps the registered renderers, cameras and lights and turns them into one RenderFrame per
 * Render call. Collect clears and refills the frame, then the backend draws it and the user
 * interface goes on top. The frame points into live scene objects, so it has to be rebuilt before
 * each draw.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/null/NullBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace Orvane::Platform {

namespace {
// Multiplies the local matrices from the root down. A parent's uneven scale therefore reaches a
// rotated child as shear, which a single position, rotation and scale could not express.
Matrix4x4 LocalToWorld(const Transform& transform) {
    const Matrix4x4 local =
        Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    const Transform* parent = transform.parent();
    return parent != nullptr ? LocalToWorld(*parent) * local : local;
}

CameraState StateOf(const Camera& camera) {
    const Transform& placement = *camera.transform();
    const Quaternion rotation = placement.rotation();
    CameraState state;
    state.camera = &camera;
    state.worldToEye = camera.worldToCameraMatrix();
    state.projection = camera.projectionMatrix();
    state.position = placement.position();
    state.forward = rotation * Vector3::forward();
    state.right = rotation * Vector3::right();
    state.up = rotation * Vector3::up();
    state.fieldOfView = camera.fieldOfView;
    state.aspect = camera.aspect();
    state.nearClip = camera.nearClipPlane;
    state.farClip = camera.farClipPlane;
    state.background = camera.backgroundColor;
    state.clear = camera.clearFlags;
    state.target = camera.targetTexture.get();
    state.cullingMask = camera.cullingMask;
    return state;
}

// Keeps the order of the remaining items and does nothing when the item is absent.
template <class T>
void Erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

// Starting with the null backend means _backend is never null. The default materials are set once,
// because RenderFrame::Clear leaves them in place.
RenderSystem::RenderSystem(Scene& scene) : SceneSystem(scene), _backend(&NullBackend::Shared()) {
    _frame.defaultLit = &_defaultLit;
    _frame.defaultUnlit = &_defaultUnlit;
}

void RenderSystem::SetBackend(RenderBackend* backend) {
    _backend = backend != nullptr ? backend : &NullBackend::Shared();
}

// Picks the first light, in registration order, whose culling mask shares a bit with the camera's:
// masks 6 and 4 match, 6 and 1 do not. With no match the default light stands.
LightState RenderSystem::LightFor(const Camera& camera) const {
    LightState state = DefaultLight();
    const auto found = std::find_if(_lights.begin(), _lights.end(), [&camera](const Light* light) {
        return (light->cullingMask & camera.cullingMask) != 0;
    });
    if (found == _lights.end()) return state;
    const Light& light = **found;
    state.direction = light.transform()->forward();
    state.color = light.color;
    state.intensity = light.intensity;
    state.shadows = light.shadows;
    state.shadowStrength = light.shadowStrength;
    state.shadowDistance = light.shadowDistance;
    return state;
}

LightState RenderSystem::DefaultLight() {
    LightState light;
    light.direction = Quaternion::Euler(50, -30, 0) * Vector3::forward();
    return light;
}

void RenderSystem::Add(Renderer& renderer) {
    // SIZE_MAX marks a renderer that is in no list, so adding it twice has no effect.
    if (renderer._registrySlot != SIZE_MAX) return;
    renderer._registrySlot = _renderers.size();
    _renderers.push_back(&renderer);
}

// Removes in constant time by moving the last renderer into the gap, so the list's order is not
// kept: taking A from A, B, C leaves C, B.
void RenderSystem::Remove(Renderer& renderer) {
    const size_t slot = renderer._registrySlot;
    // Checking the pointer as well as the slot ignores a renderer that is not in this system's
    // list.
    if (slot >= _renderers.size() || _renderers[slot] != &renderer) return;
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_registrySlot = slot;
    _renderers.pop_back();
    // This must come last: when the renderer is itself the last entry, the lines above write its
    // old slot back.
    renderer._registrySlot = SIZE_MAX;
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}
void RenderSystem::Remove(Camera& camera) { Erase(_cameras, camera); }
void RenderSystem::Add(Light& light) {
    if (std::find(_lights.begin(), _lights.end(), &light) == _lights.end()) _lights.push_back(&light);
}
void RenderSystem::Remove(Light& light) { Erase(_lights, light); }

void RenderSystem::Render() {
    // Skips the collecting and the user interface for a backend that draws nothing.
    if (!_backend->DrawsFrames()) return;
    Collect();
    _backend->Render(_frame);
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) _backend->RenderUi(ui->BuildDrawList());
}

void RenderSystem::Collect() {
    _frame.Clear();
    _frame.settings = settings;
    // Sorting a copy leaves the registration order intact, which the stable sort then uses to
    // settle equal depths.
    std::vector<Camera*> cameras = _cameras;
    // Cameras that fill a texture go first, so that the screen cameras can show what they drew.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
    for (const Camera* camera : cameras) {
        _frame.cameras.push_back(StateOf(*camera));
        _frame.cameras.back().light = LightFor(*camera);
    }
    for (const Renderer* renderer : _renderers) renderer->AppendTo(_frame, LocalToWorld(*renderer->transform()));
}

}  // namespace Orvane::Platform
