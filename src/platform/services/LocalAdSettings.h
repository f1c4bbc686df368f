#pragma once

#include <string>
#include <vector>

namespace Orvane::Platform {

// How the local advertisement network behaves. Times are seconds of real time; revenues are US dollars per impression
// (each impression pays between half and one and a half times the value).
struct LocalAdSettings {
    struct Card {
        std::string title;
        std::string text;
    };

    float initSeconds = 0.5f;
    float interstitialLoadSeconds = 1;
    float rewardedLoadSeconds = 1.5f;
    float bannerLoadSeconds = 0.5f;
    // Loads or shows of a format that always fail (tests, or a player who wants no advertisements).
    bool failInterstitialLoads = false;
    bool failRewardedLoads = false;
    bool failBannerLoads = false;
    bool failInterstitialShows = false;
    bool failRewardedShows = false;
    // The interstitial's close button appears after this long; a rewarded card runs this long to earn its reward.
    float interstitialCloseAfter = 5;
    float rewardedSeconds = 15;
    // A shown banner shows a new impression this often.
    float bannerRefreshSeconds = 30;
    double interstitialRevenue = 0.012;
    double rewardedRevenue = 0.02;
    double bannerRevenue = 0.00006;
    std::string networkName = "Orvane House";
    std::string countryCode;
    bool gdprGeography = false;
    // What the cards show, in turn; the banner shows bannerText.
    std::vector<Card> cards;
    std::string bannerText;
    // Drawn above every canvas of the game.
    int sortingOrder = 1000;
};

}  // namespace Orvane::Platform
