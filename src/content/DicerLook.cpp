/*
 * Hangs the coloured parts of a dicer's body under its object and answers a hit with a flash and,
 * where set, a camera shake. Of comes first: it adds the HitFlash with its material and subscribes
 * OnHit. AddPart then hands each new renderer to that flash; without one the part still shows but
 * does not flash.
 */
#include "content/DicerLook.h"

#include "combat/HitFlash.h"
#include "core/Cam.h"
#include "dice/Dicer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Orvane::Content {

DicerLook& DicerLook::Of(Dicer& dicer) {
    // Returning the existing look keeps a second call from adding another flash and subscribing to
    // the hits twice.
    if (auto* look = dicer.GetComponent<DicerLook>()) return *look;
    auto* look = dicer.gameObject()->AddComponent<DicerLook>();
    auto* flash = dicer.gameObject()->AddComponent<HitFlash>();
    flash->SetFlashMaterial(std::make_shared<Platform::Material>("HitFlash", Platform::Color::white(),
                                                                 Platform::Material::Shading::Unlit));
    dicer.OnDamaged.Add(look, &DicerLook::OnHit);
    return *look;
}

void DicerLook::AddPart(std::shared_ptr<Platform::Mesh> mesh, const Platform::Vector3& localPosition,
                        const Platform::Color& color) {
    Platform::GameObject* part = Platform::GameObject::Create("Look", transform());
    part->transform()->SetLocalPosition(localPosition);
    auto* renderer = part->AddComponent<Platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    auto material = std::make_shared<Platform::Material>("Look", color);
    renderer->SetMaterial(material);
    if (auto* flash = GetComponent<HitFlash>()) flash->AddPart(renderer, std::move(material));
}

void DicerLook::OnHit() {
    if (auto* flash = GetComponent<HitFlash>()) flash->Flash();
    if (shakeSeconds <= 0 || shakeStrength <= 0) return;
    if (Cam* cam = CAM.Get()) cam->CamShake(shakeSeconds, shakeStrength);
}

}  // namespace Orvane::Content
