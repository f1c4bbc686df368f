#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The consent screen, in three steps: accept everything (on any step), or refuse on step 1, read on in step 2 and
// choose analytics and advertising one by one on step 3 (back returns to step 2). Each toggle is a button that
// switches its tint. The answers are stored; then the action given to Show runs. Nothing in the game opens it.
class GdprManager : public BaseManager {
public:
    Platform::Ref<Platform::GameObject> content;
    Platform::Ref<Platform::GameObject> step1;
    Platform::Ref<Platform::GameObject> step2;
    Platform::Ref<Platform::GameObject> step3;
    Platform::Ref<Platform::Button> bAccept1, bAccept2, bAccept3;
    Platform::Ref<Platform::Button> bRefuse1, bNext2, bConfirm3, bBack3;
    Platform::Ref<Platform::Button> tAnalytics, tAds;
    // A button per partner, opening its privacy page.
    std::vector<std::pair<Platform::Ref<Platform::Button>, std::string>> partners;

    static GdprManager* Current();

    int ExecutionOrder() const override { return -15; }

    void Show(std::function<void()> action);
    int shownStep() const;
    bool analyticsToggle() const { return _analytics; }
    bool adsToggle() const { return _ads; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStep(int step);
    void AcceptAll();
    void Confirm();
    void Finish();
    void Tint();

    std::function<void()> _action;
    bool _analytics = true;
    bool _ads = true;

    static Platform::Ref<GdprManager> _current;
};

}  // namespace Orvane::GameShell
