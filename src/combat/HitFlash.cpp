/*
 * Swaps the parts' shared materials for a countdown: Flash sets the time and enables the
 * component, and Update puts the resting materials back and disables it.
 */
#include "combat/HitFlash.h"

#include "platform/time/Time.h"

namespace Orvane {

void HitFlash::AddPart(Platform::MeshRenderer* renderer, std::shared_ptr<Platform::Material> rest) {
    _parts.push_back({renderer, std::move(rest)});
}

void HitFlash::Awake() { SetEnabled(false); }

void HitFlash::Wear(bool flashing) const {
    for (const Part& part : _parts)
        if (Platform::MeshRenderer* renderer = part.renderer.Get())
            renderer->SetSharedMaterial(flashing && _flash ? _flash : part.rest);
}

void HitFlash::Flash() {
    // Without a flash material nothing starts and the component stays disabled.
    if (!_flash) return;
    _secondsLeft = FLASH_SECONDS;
    Wear(true);
    SetEnabled(true);
}

void HitFlash::Update() {
    _secondsLeft -= Platform::Time::deltaTime();
    if (_secondsLeft > 0) return;
    _secondsLeft = 0;
    Wear(false);
    SetEnabled(false);
}

}  // namespace Orvane
