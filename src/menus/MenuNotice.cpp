/*
 * Shows a translated line at full opacity, then fades and hides it with one delayed tween.
 */
#include "menus/MenuNotice.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/I18nManager.h"

namespace Orvane {

// Scales the authored alphas: a band authored at 0.6 is drawn at 0.3 when the opacity is 0.5.
void MenuNotice::SetOpacity(float opacity) {
    if (label) label->color.a = _labelAlpha * opacity;
    if (band) band->color.a = _bandAlpha * opacity;
}

void MenuNotice::Show(const std::string& key) {
    if (!label) return;
    // A negative value means not read yet. Later shows must not read again, since the fade has
    // overwritten the alphas by then.
    if (_labelAlpha < 0) {
        _labelAlpha = label->color.a;
        _bandAlpha = band ? band->color.a : 0;
    }
    // A fade left from an earlier press would dim and hide the new notice.
    Platform::Tweens::Kill(this);
    label->SetText(GameShell::I18nManager::Lookup(key));
    SetOpacity(1);
    gameObject()->SetActive(true);
    // Menus run on real time: the notice goes on fading even if the game's clock stands still.
    Platform::Ref<MenuNotice> self = this;
    Platform::Tweens::Float(this, 1, 0, FADE_SECONDS,
                            [self](float opacity) {
                                if (self) self->SetOpacity(opacity);
                            })
        .SetDelay(SHOW_SECONDS)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
}

}  // namespace Orvane
