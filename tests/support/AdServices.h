#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/ServiceLayer.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/ButtonPress.h"
#include "services/AdsManager.h"
#include "services/NQManager.h"

namespace Orvane::Testing {

// The service layer started the way the game starts it: the shipped configuration, then `overrides` written as the
// player's settings file in `directory`. With Instant() the local network initialises, loads and lets its cards be
// closed within a frame, so a test can put a real advertisement on screen and take it away.
class AdServices {
public:
    static nlohmann::json Instant() {
        return {{"LocalAds",
                 {{"initSeconds", 0}, {"interstitialLoadSeconds", 0}, {"rewardedLoadSeconds", 0},
                  {"bannerLoadSeconds", 0}, {"interstitialCloseAfter", 0}, {"rewardedSeconds", 1}}}};
    }

    static void Start(const std::filesystem::path& directory, const nlohmann::json& overrides = Instant()) {
        const std::filesystem::path file = directory / "config.json";
        std::ofstream(file) << overrides.dump(2);
        ASSERT_TRUE(Content::ServiceLayer::Start(file));
    }

    static GameShell::AdsManager* Ads() { return GameShell::AdsManager::Current(); }
    static Platform::LocalAdNetwork* Network() {
        GameShell::AdsManager* ads = Ads();
        return ads != nullptr ? dynamic_cast<Platform::LocalAdNetwork*>(ads->mediation.Get()) : nullptr;
    }

    // Opens the interstitial gate with a first request, then forces an interstitial on screen (the network has had
    // a frame to load since Start).
    static void ShowInterstitial(const std::function<void()>& stepFrame) {
        GameShell::AdsManager::RequestInterstitial(nullptr);
        ASSERT_TRUE(GameShell::AdsManager::RequestInterstitial(nullptr, -1, true)) << "an interstitial is loaded";
        stepFrame();
        ASSERT_TRUE(GameShell::AdsManager::AnyFullScreenVisible());
    }
    // Closes the card on screen through its close button, as a person does.
    static void Close() {
        ASSERT_NE(Network()->closeButton(), nullptr);
        ASSERT_TRUE(Platform::ButtonPress::Press(Network()->closeButton()));
        ASSERT_FALSE(GameShell::AdsManager::AnyFullScreenVisible());
    }
};

}  // namespace Orvane::Testing
