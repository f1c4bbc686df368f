/*
 * Runs the consent screen: Show loads the stored answers into two working flags, the buttons
 * change the flags or the step, and Confirm writes the flags back and closes. Nothing is stored
 * before Confirm, so toggles flipped on an unfinished screen leave the stored answers as they
 * were. Accepting everything takes the same path with both flags set.
 */
#include "services/GdprManager.h"

#include "platform/services/Browser.h"
#include "platform/ui/Image.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"
#include "services/SettingManager.h"

namespace Orvane::GameShell {

Platform::Ref<GdprManager> GdprManager::_current;

GdprManager* GdprManager::Current() { return _current.Get(); }

void GdprManager::Awake() {
    if (Root() == nullptr) return;
    _current = this;
    const auto wire = [this](const Platform::Ref<Platform::Button>& button, std::function<void()> handler) {
        // A button left unassigned is skipped, so a layout may lack some of them.
        if (button) button->onClick.Add(std::move(handler));
    };
    wire(bAccept1, [this] { AcceptAll(); });
    wire(bAccept2, [this] { AcceptAll(); });
    wire(bAccept3, [this] { AcceptAll(); });
    wire(bRefuse1, [this] { ShowStep(2); });
    wire(bNext2, [this] { ShowStep(3); });
    wire(bBack3, [this] { ShowStep(2); });
    wire(bConfirm3, [this] { Confirm(); });
    wire(tAnalytics, [this] {
        _analytics = !_analytics;
        Tint();
    });
    wire(tAds, [this] {
        _ads = !_ads;
        Tint();
    });
    // The page is captured by value because the handler outlives this loop.
    for (const auto& [button, page] : partners) wire(button, [page] { Platform::Browser::OpenURL(page); });
}

void GdprManager::OnDestroy() {
    // Another instance may have taken the slot since, so only its current holder clears it.
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

void GdprManager::Show(std::function<void()> action) {
    const NQDataManager* data = Root() != nullptr ? Root()->dataManager() : nullptr;
    // With no data service both toggles start on.
    _analytics = data == nullptr || data->GetGdprAnalytics();
    _ads = data == nullptr || data->GetGdprAds();
    _action = std::move(action);
    Tint();
    if (content) content->SetActive(true);
    ShowStep(1);
}

void GdprManager::ShowStep(int step) {
    // A step outside 1 to 3 hides all three; Finish relies on this by passing 0.
    if (step1) step1->SetActive(step == 1);
    if (step2) step2->SetActive(step == 2);
    if (step3) step3->SetActive(step == 3);
}

int GdprManager::shownStep() const {
    if (!content || !content->activeSelf()) return 0;
    if (step1 && step1->activeSelf()) return 1;
    if (step2 && step2->activeSelf()) return 2;
    if (step3 && step3->activeSelf()) return 3;
    return 0;
}

void GdprManager::AcceptAll() {
    _analytics = _ads = true;
    Confirm();
}

void GdprManager::Confirm() {
    if (NQDataManager* data = Root() != nullptr ? Root()->dataManager() : nullptr) {
        data->SetGdprAnalytics(_analytics);
        data->SetGdprAds(_ads);
    }
    Finish();
}

void GdprManager::Finish() {
    ShowStep(0);
    if (content) content->SetActive(false);
    if (_action) {
        // Moved out and cleared before the call, so an action that calls Show again can set a new
        // action without losing it afterwards.
        const std::function<void()> action = std::move(_action);
        _action = nullptr;
        action();
    }
}

void GdprManager::Tint() {
    const auto tint = [](const Platform::Ref<Platform::Button>& button, bool on) {
        // A toggle that is unassigned or has no image keeps its look, while its flag still counts.
        if (auto* image = button ? button->GetComponent<Platform::Image>() : nullptr)
            image->color = on ? SettingManager::COLOR_ON : SettingManager::COLOR_OFF;
    };
    tint(tAnalytics, _analytics);
    tint(tAds, _ads);
}

}  // namespace Orvane::GameShell
