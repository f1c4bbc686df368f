/*
 * Shows results on a fixed ring of reusable label slots. Announce finds the scene's instance
 * through _current, builds the language key and picks the colour, then hands over to Show. Show
 * takes the next slot, stops what was still running on it, refills it and starts the pop, the rise
 * and a delayed fade that hides the label at its end.
 */
#include "dice/ResultLabels.h"

#include <cctype>

#include "dice/Dicer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/I18nManager.h"

namespace Orvane {

Platform::Ref<ResultLabels> ResultLabels::_current;

void ResultLabels::Awake() {
    NQBehaviour::Awake();
    _current = this;
}

void ResultLabels::OnDestroy() {
    NQBehaviour::OnDestroy();
    // Another instance may have taken _current since, and its entry must survive this one's end.
    if (_current.Get() == this) _current.Reset();
}

std::string ResultLabels::KeyOf(const char* prefix, const Platform::Sprite& icon) {
    std::string key = prefix;
    // The cast to unsigned char is required, because toupper is undefined for a negative char.
    for (const char c : icon.name()) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void ResultLabels::Announce(const Dicer* thrower, const Platform::Vector3& where, Platform::Sprite* icon,
                            const char* prefix) {
    ResultLabels* labels = _current.Get();
    if (labels == nullptr || icon == nullptr) return;
    labels->Show(where, icon, KeyOf(prefix, *icon),
                 thrower != nullptr ? thrower->Color() : Platform::Color::white());
}

void ResultLabels::SetOpacity(const Slot& slot, float opacity) const {
    // The band keeps its share of the fade: at opacity 0.5 its alpha is 0.46, while icon and word
    // have 0.5.
    if (slot.band) slot.band->color.a = BAND_ALPHA * opacity;
    if (slot.icon) slot.icon->color.a = opacity;
    if (slot.word) slot.word->color.a = opacity;
}

void ResultLabels::Show(const Platform::Vector3& where, Platform::Sprite* icon, const std::string& key,
                        const Platform::Color& color) {
    if (_slots.empty()) return;
    const Slot& slot = _slots[_next];
    // Moves on before the anchor is checked, so a slot without one is skipped by the next call
    // instead of blocking it.
    _next = (_next + 1) % _slots.size();
    ScreenAnchor* anchor = slot.anchor.Get();
    if (anchor == nullptr) return;
    Platform::Transform* root = anchor->transform();
    // Must come before the refill, or the fade of the previous result could dim and hide the new
    // one. The pop is bound to the transform, hence the second call.
    Platform::Tweens::Kill(anchor);
    Platform::Tweens::Kill(root);
    if (slot.band) slot.band->color = {color.r, color.g, color.b, BAND_ALPHA};
    if (slot.icon) {
        slot.icon->SetSprite(icon);
        slot.icon->gameObject()->SetActive(icon != nullptr);
    }
    if (slot.word) slot.word->SetText(GameShell::I18nManager::Lookup(key));
    SetOpacity(slot, 1);
    anchor->worldPoint = where;
    anchor->screenOffset = {};
    root->SetLocalScale(Platform::Vector3::one() * 0.3f);
    anchor->gameObject()->SetActive(true);
    anchor->Place();

    Platform::Tweens::Scale(root, 1, POP_SECONDS).SetEase(Platform::Ease::OutBack);
    const Platform::Ref<ScreenAnchor> held = anchor;
    // The rise lasts 1.3 s, the 1.0 s of reading plus the 0.3 s fade, so both end together.
    constexpr float TOTAL = READ_SECONDS + FADE_SECONDS;
    Platform::Tweens::Float(anchor, 0, 1, TOTAL, [held](float progress) {
        if (held) held->screenOffset.y = RISE * progress;
    }).SetEase(Platform::Ease::OutQuad);
    const Platform::Ref<ResultLabels> self = this;
    // Recovers the index from the slot's address, as _next has already moved on.
    const size_t index = static_cast<size_t>(&slot - _slots.data());
    Platform::Tweens::Float(anchor, 1, 0, FADE_SECONDS,
                            [self, index](float opacity) {
                                if (self) self->SetOpacity(self->_slots[index], opacity);
                            })
        .SetDelay(READ_SECONDS)
        .OnComplete([held] {
            if (held) held->gameObject()->SetActive(false);
        });
}

}  // namespace Orvane
