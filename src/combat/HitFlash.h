#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// Turns the given parts to the flash material for a moment when hurt, so that a hit reads on the monster or dicer
// itself at any window size. Each part goes back to its resting material afterwards. Idle between hits: it runs
// only while a flash lasts.
class HitFlash : public Platform::Component {
public:
    static constexpr float FLASH_SECONDS = 0.12f;

    struct Part {
        Platform::Ref<Platform::MeshRenderer> renderer;
        std::shared_ptr<Platform::Material> rest;
    };

    void AddPart(Platform::MeshRenderer* renderer, std::shared_ptr<Platform::Material> rest);
    void SetFlashMaterial(std::shared_ptr<Platform::Material> material) { _flash = std::move(material); }
    const std::vector<Part>& parts() const { return _parts; }

    // Starts a flash, or makes the running one last its full time again.
    void Flash();
    bool IsFlashing() const { return _secondsLeft > 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Wear(bool flashing) const;

    std::vector<Part> _parts;
    std::shared_ptr<Platform::Material> _flash;
    float _secondsLeft = 0;
};

}  // namespace Orvane
