#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

class GameObject;
struct RenderFrame;

// Base of everything the render system draws. A renderer draws with its material: the shared one it was given until
// material() is first asked for, from then on a copy of its own that no other renderer sees (a copy of this renderer,
// made by Instantiate, gets a copy of that copy). With no material it draws with its kind's default.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    // The material drawn with (none: the default). After material() this is the renderer's own copy.
    Material* sharedMaterial() const { return _material.get(); }
    // Draws with `material` from now on, shared with whoever else holds it.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material, copied from the shared one (or the default) on first use.
    Material* material();
    // Draws with `material` as the renderer's own: material() returns it without copying.
    void SetMaterial(std::shared_ptr<Material> material);

    bool castShadows = true;
    bool receiveShadows = true;
    // Blended renderers draw in increasing order, then back to front.
    int sortingOrder = 0;
    // 0 to 31, matched against Camera::cullingMask.
    uint8_t layer = 0;

    // Every renderer under `root` (itself included, inactive ones too) draws on `layer`: a model seen only by the
    // cameras of that layer.
    static void SetLayerInChildren(GameObject& root, uint8_t layer);

protected:
    // The material used when none is set (lit white for meshes, unlit white for the others).
    virtual Material::Shading DefaultShading() const { return Material::Shading::Unlit; }
    void OnEnable() override;
    void OnDisable() override;
    // Adds what this renderer draws this frame.
    virtual void AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const = 0;

private:
    friend class RenderSystem;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    size_t _registrySlot = SIZE_MAX;  // place in the render system's list while registered
};

}  // namespace Orvane::Platform
