#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/LocalAdSettings.h"
#include "services/NQLogCategories.h"

namespace Orvane::GameShell {

// The service layer's configuration: the shipped values of the text resource "NQConfigData" (JSON), over which the
// player's own settings file may replace any field. A field the game does not know, a value of the wrong type or a
// file that cannot be read is reported by name in the log and ignored; values are never logged, since keys and unit
// ids are among them. A field missing everywhere keeps the default below.
class NQConfig {
public:
    static constexpr const char* VERSION = "2.1.0";
    static constexpr const char* RESOURCE = "NQConfigData";

    std::string gameNqId;
    bool Vibration = false;
    bool SoundEffect = false;
    bool SoundMusic = false;
    uint32_t ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;
    bool UseBanners = true;
    bool UseBannersInEditor = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20;
    bool rewardedResetDelay = false;
    NQLogCategories activeLogs = None;
    std::string FbAppId;
    std::string FbClientToken;
    bool MmpTenjin = true;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    std::string IosInterstitial;
    std::string IosRewarded;
    std::string IosBanner;
    // The privacy-policy page, opened where no consent flow applies.
    std::string DataPrivacyUrl;
    // The games API that receives the play sessions (its version and path are added to it); empty: nothing is sent.
    std::string GamesApiUrl;
    std::string GamesApiDevUrl;
    // The attribution service's key: 32 upper-case letters and digits.
    std::string TenjinApiKey;
    // The local advertisement network that stands in for the mediation service.
    Platform::LocalAdSettings LocalAds;

    // The resource "NQConfigData", then the player's file at `userFile` when one exists there (none: no file).
    static std::shared_ptr<NQConfig> Create(const std::filesystem::path& userFile = {});
    // Replaces the fields present in `document`; `source` names it in the messages.
    void Apply(const nlohmann::json& document, const std::string& source);
    // Reads and applies the JSON file at `file`; a missing file is not an error.
    void ApplyFile(const std::filesystem::path& file);

    static void LogWarning(const std::string& message);
    // The device's identifier as the services know it.
    std::string deviceKey() const;
    std::string GetAndroidId() const;
};

}  // namespace Orvane::GameShell
