#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "combat/IFullScreenAdvertisement.h"
#include "content/MenuWidgets.h"
#include "platform/render/Screen.h"
#include "platform/ui/ButtonPress.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// Stands in for the advertisement service. While `shows` it keeps every request for the test to close; otherwise it
// answers at once, as the service does when nothing is ready.
class FakeAdvertisements : public IFullScreenAdvertisement {
public:
    struct Interstitial {
        std::function<void()> action;
        float delay;
        bool force;
    };
    bool shows = false;
    bool visible = false;
    std::vector<Interstitial> interstitials;
    std::vector<std::function<void(bool)>> rewarded;

    bool IsInterstitialOrRewardedVisible() const override { return visible; }
    bool ShowInterstitial(std::function<void()> action, float delay, bool force) override {
        interstitials.push_back({action, delay, force});
        if (!shows) action();
        return shows;
    }
    bool ShowRewarded(std::function<void(bool)> action) override {
        rewarded.push_back(action);
        if (!shows) action(false);
        return shows;
    }
};

// The game's services on the reference screen, its first frame run (state Home), with menus built by the game's
// content builders from their built-in values.
class MenuFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        RegisterMaps(2);
        BuildServices(2);
    }
    void TearDown() override {
        IFullScreenAdvertisement::SetCurrent(nullptr);
        GameSceneFixture::TearDown();
    }

    void UseAdvertisements() { IFullScreenAdvertisement::SetCurrent(&ads); }
    // Presses like a person and checks that the press landed.
    static void Press(const Platform::Ref<Platform::Button>& button) {
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
    }

    const Content::ResourceObject noValues = Content::ResourceObject::Empty("resources/MainScene.json");
    const Content::MenuWidgets::Palette palette;
    FakeAdvertisements ads;
};

}  // namespace Orvane::Testing
