/*
 * Shows a damageable's hit points as a fill, with markers along the bar and a shield overlay.
 * Awake settles which ADamageable is shown and builds the markers; Update then copies its state to
 * the bar. The markers are rebuilt when the maximum differs from _maxHP, which GenerateSteps
 * itself records.
 */
#include "combat/HpBar.h"

#include <cmath>

#include "combat/ADamageable.h"
#include "combat/Monster.h"
#include "dice/Dicer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"

namespace Orvane {

using Platform::GameObject;

float HpBar::HitPointsPerStep(float maxHp) {
    float step = HP_STEP;
    if (!std::isfinite(maxHp)) return step;
    // 1, 2, 5, 10, 20, 50, ...: each marker stays a round number of hit points.
    const float factors[] = {2, 2.5f, 2};
    // The three factors multiply to 10, so the step keeps its round pattern in each decade while
    // it grows until the markers number at most MAX_STEPS.
    for (int i = 0; maxHp / step > MAX_STEPS; ++i) step *= factors[i % 3];
    return step;
}

void HpBar::Awake() {
    LookAtPlayer::Awake();
    // A damageable assigned to _forceDamageable wins over the one found among the parents.
    _damageable = _forceDamageable ? _forceDamageable.Get() : gameObject()->GetComponentInParent<ADamageable>(true);
    if (GameObject* bar = hpBar.Get()) _fillBar = bar->GetComponentInChildren<Platform::Image>(true);
    GenerateSteps();
}

void HpBar::Start() {
    LookAtPlayer::Start();
    const Monster* owned = monster.Get();
    const Dicer* owner = owned != nullptr ? owned->Owner() : nullptr;
    // The tint is set once, here, and only for a bar whose monster has an owner; otherwise the
    // image keeps its colour.
    if (owner != nullptr && _fillBar) _fillBar->color = owner->Color();
}

void HpBar::Update() {
    if (GameShell::AdsManager::AnyFullScreenVisible()) return;
    const ADamageable* shown = _damageable.Get();
    if (shown == nullptr) return;
    const float maxHp = shown->maxHp();
    // Without hit points at creation there is no fraction to show.
    if (maxHp > 0 && _fillBar) _fillBar->SetFillAmount(shown->hp / maxHp);
    if (maxHp != _maxHP) {
        _maxHP = maxHp;
        GenerateSteps();
    }
    if (GameObject* overlay = shieldOverlay.Get()) overlay->SetActive(shown->_hasShield);
}

void HpBar::GenerateSteps() {
    // The old markers go first, so a rebuild does not leave two sets on the bar.
    for (const Platform::Ref<GameObject>& marker : _steps)
        if (marker) Platform::Object::Destroy(marker.Get());
    _steps.clear();
    const ADamageable* shown = _damageable.Get();
    _maxHP = shown != nullptr ? shown->maxHp() : 0;
    const GameObject* original = _step.Get();
    // The first layout is used while it is active in the hierarchy, otherwise the second.
    GameObject* container = layout[0] && layout[0]->activeInHierarchy() ? layout[0].Get() : layout[1].Get();
    if (shown == nullptr || original == nullptr || container == nullptr) return;
    const float perStep = HitPointsPerStep(shown->maxHp());
    const float count = shown->maxHp() / perStep;
    // With 25 hit points at 10 a step, count is 2.5 and i runs from 1 to 3: ticks at 0.4 and 0.8
    // show, and the third, at 1.2, is scaled to nothing.
    for (int i = 1; count > static_cast<float>(i - 1); ++i) {
        GameObject* marker = Platform::Instantiate(*original, container->transform());
        if (marker == nullptr) break;
        marker->SetActive(true);
        // A tick at the end of the i-th step; the one at (or past) the bar's end is not drawn.
        if (auto* rect = marker->GetComponent<Platform::RectTransform>()) {
            const float at = static_cast<float>(i) / count;
            // Equal x anchors pin the marker to a fraction of the container's width, so it keeps
            // its place when the bar is resized.
            rect->SetAnchors({at, 0}, {at, 1});
            rect->SetAnchoredPosition({0, 0});
        }
        if (count <= static_cast<float>(i)) marker->transform()->SetLocalScale(Platform::Vector3::zero());
        _steps.emplace_back(marker);
    }
}

}  // namespace Orvane
