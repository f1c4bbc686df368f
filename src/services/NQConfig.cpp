/*
 * Builds the service settings in layers: the defaults in the class, then the JSON resource, then
 * the user's file, each replacing just the fields it names. Both JSON sources pass through Apply
 * into ApplyFields, which looks up each member by name in a static table of setters. A setter
 * calls the Read overload for the field's type, and Read returns false without touching the field
 * when the value does not fit. A bad member therefore costs a warning, and the value from the
 * layer below stays in force.
 */
#include "services/NQConfig.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/services/DeviceIdentifier.h"

namespace Orvane::GameShell {

using nlohmann::json;

namespace {
// Sets a field from a JSON value; false when the value has the wrong type (the field keeps its value).
template <class Target>
using Setter = std::function<bool(const json&, Target&, const std::string& source)>;

bool Read(const json& value, std::string& field) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
    return true;
}
bool Read(const json& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}
// Whole numbers fit as well as fractions, so 20 and 20.5 both work for InterstitialInterval.
bool Read(const json& value, float& field) {
    if (!value.is_number()) return false;
    field = value.get<float>();
    return true;
}
bool Read(const json& value, double& field) {
    if (!value.is_number()) return false;
    field = value.get<double>();
    return true;
}
// A number written with a fraction is refused, so 3 is read and 3.0 is not.
bool Read(const json& value, int& field) {
    if (!value.is_number_integer()) return false;
    field = value.get<int>();
    return true;
}
// The parser marks a whole number as unsigned when it has no minus sign, so -1 is refused. The
// 64-bit comparison comes before the narrowing: 4294967295 is stored, while 4294967296 is refused
// instead of wrapping to 0.
bool Read(const json& value, uint32_t& field) {
    if (!value.is_number_unsigned() || value.get<uint64_t>() > UINT32_MAX) return false;
    field = value.get<uint32_t>();
    return true;
}
bool Read(const json& value, std::vector<std::string>& field) {
    if (!value.is_array()) return false;
    // Items are gathered in a local list and moved over at the end, so a bad item late in the
    // array, as in ["a", 3], leaves the earlier value whole. An empty array is valid and clears
    // the field.
    std::vector<std::string> read;
    for (const json& item : value) {
        if (!item.is_string()) return false;
        read.push_back(item.get<std::string>());
    }
    field = std::move(read);
    return true;
}
// Combines the named categories into one bit set: ["Resources", "ApplovinMax"] gives 1 | 4 = 5,
// and an empty array gives None. One unknown name refuses the entire array, so the categories set
// before stay.
bool Read(const json& value, NQLogCategories& field) {
    static const std::map<std::string, NQLogCategories> NAMES = {
        {"Resources", Resources}, {"Requests", Requests}, {"ApplovinMax", ApplovinMax}};
    if (!value.is_array()) return false;
    uint32_t flags = None;
    for (const json& item : value) {
        // A non-string item is treated like an unknown name, which keeps get<std::string>() from
        // throwing.
        const auto found = item.is_string() ? NAMES.find(item.get<std::string>()) : NAMES.end();
        if (found == NAMES.end()) return false;
        flags |= found->second;
    }
    field = static_cast<NQLogCategories>(flags);
    return true;
}
bool Read(const json& value, std::vector<Platform::LocalAdSettings::Card>& field) {
    if (!value.is_array()) return false;
    std::vector<Platform::LocalAdSettings::Card> read;
    for (const json& item : value) {
        // value() throws on anything but an object, so is_object() must be tested first. A missing
        // key yields the null default, which fails is_string(); past this check both keys exist.
        if (!item.is_object() || !item.value("title", json()).is_string() || !item.value("text", json()).is_string())
            return false;
        read.push_back({item["title"].get<std::string>(), item["text"].get<std::string>()});
    }
    field = std::move(read);
    return true;
}

// Pairs a JSON name with a setter for one member. The member's type picks the Read overload at
// compile time, so a new field needs a table entry and, for a type not yet covered, a new
// overload. The source argument is ignored here; the nested LocalAds entry needs it for its
// messages.
template <class Target, class Field>
std::pair<const std::string, Setter<Target>> FieldOf(const char* name, Field Target::*member) {
    return {name, [member](const json& value, Target& target, const std::string&) { return Read(value, target.*member); }};
}

// Applies every member of `document` that `fields` knows; reports the others and the mistyped ones under `prefix`.
template <class Target>
void ApplyFields(const std::map<std::string, Setter<Target>>& fields, const json& document, Target& target,
                 const std::string& prefix, const std::string& source) {
    // Members are handled one by one, so a bad entry does not stop the rest. With the prefix
    // "LocalAds.", the member "cards": 3 is reported as "LocalAds.cards" with the wrong type.
    for (const auto& [name, value] : document.items()) {
        const auto found = fields.find(name);
        if (found == fields.end()) {
            NQConfig::LogWarning(" " + source + ": unknown field \"" + prefix + name + "\" ignored");
        } else if (!found->second(value, target, source)) {
            NQConfig::LogWarning(" " + source + ": field \"" + prefix + name + "\" has the wrong type, ignored");
        }
    }
}

const std::map<std::string, Setter<Platform::LocalAdSettings>>& LocalAdFields() {
    using S = Platform::LocalAdSettings;
    // Built on first use and shared by later calls. A struct member without an entry here is
    // reported as unknown when a document names it.
    static const std::map<std::string, Setter<S>> FIELDS = {
        FieldOf("initSeconds", &S::initSeconds),
        FieldOf("interstitialLoadSeconds", &S::interstitialLoadSeconds),
        FieldOf("rewardedLoadSeconds", &S::rewardedLoadSeconds),
        FieldOf("bannerLoadSeconds", &S::bannerLoadSeconds),
        FieldOf("failInterstitialLoads", &S::failInterstitialLoads),
        FieldOf("failRewardedLoads", &S::failRewardedLoads),
        FieldOf("failBannerLoads", &S::failBannerLoads),
        FieldOf("failInterstitialShows", &S::failInterstitialShows),
        FieldOf("failRewardedShows", &S::failRewardedShows),
        FieldOf("interstitialCloseAfter", &S::interstitialCloseAfter),
        FieldOf("rewardedSeconds", &S::rewardedSeconds),
        FieldOf("bannerRefreshSeconds", &S::bannerRefreshSeconds),
        FieldOf("interstitialRevenue", &S::interstitialRevenue),
        FieldOf("rewardedRevenue", &S::rewardedRevenue),
        FieldOf("bannerRevenue", &S::bannerRevenue),
        FieldOf("networkName", &S::networkName),
        FieldOf("countryCode", &S::countryCode),
        FieldOf("gdprGeography", &S::gdprGeography),
        FieldOf("cards", &S::cards),
        FieldOf("bannerText", &S::bannerText),
        FieldOf("sortingOrder", &S::sortingOrder),
    };
    return FIELDS;
}

const std::map<std::string, Setter<NQConfig>>& ConfigFields() {
    using C = NQConfig;
    static const std::map<std::string, Setter<C>> FIELDS = {
        FieldOf("gameNqId", &C::gameNqId),
        FieldOf("Vibration", &C::Vibration),
        FieldOf("SoundEffect", &C::SoundEffect),
        FieldOf("SoundMusic", &C::SoundMusic),
        FieldOf("ABVersion", &C::ABVersion),
        FieldOf("ABForcedSample", &C::ABForcedSample),
        FieldOf("ABSamples", &C::ABSamples),
        FieldOf("ABDebugLog", &C::ABDebugLog),
        FieldOf("UseBanners", &C::UseBanners),
        FieldOf("UseBannersInEditor", &C::UseBannersInEditor),
        FieldOf("TransparentBannerBackground", &C::TransparentBannerBackground),
        FieldOf("InterstitialInterval", &C::InterstitialInterval),
        FieldOf("rewardedResetDelay", &C::rewardedResetDelay),
        FieldOf("activeLogs", &C::activeLogs),
        FieldOf("FbAppId", &C::FbAppId),
        FieldOf("FbClientToken", &C::FbClientToken),
        FieldOf("MmpTenjin", &C::MmpTenjin),
        FieldOf("AndroidInterstitial", &C::AndroidInterstitial),
        FieldOf("AndroidRewarded", &C::AndroidRewarded),
        FieldOf("AndroidBanner", &C::AndroidBanner),
        FieldOf("IosInterstitial", &C::IosInterstitial),
        FieldOf("IosRewarded", &C::IosRewarded),
        FieldOf("IosBanner", &C::IosBanner),
        FieldOf("DataPrivacyUrl", &C::DataPrivacyUrl),
        FieldOf("GamesApiUrl", &C::GamesApiUrl),
        FieldOf("GamesApiDevUrl", &C::GamesApiDevUrl),
        FieldOf("TenjinApiKey", &C::TenjinApiKey),
        {"LocalAds",
         [](const json& value, C& config, const std::string& source) {
             // True means just that the value is an object, since ApplyFields reports bad members
             // itself. Members left out keep what an earlier layer gave them, so a user file can
             // change a single LocalAds field.
             if (!value.is_object()) return false;
             ApplyFields(LocalAdFields(), value, config.LocalAds, "LocalAds.", source);
             return true;
         }},
    };
    return FIELDS;
}
}  // namespace

std::shared_ptr<NQConfig> NQConfig::Create(const std::filesystem::path& userFile) {
    auto config = std::make_shared<NQConfig>();
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>(RESOURCE);
    if (asset == nullptr) {
        LogWarning(std::string(" the resource ") + RESOURCE + " is missing: the services start with their defaults");
    } else {
        // With exceptions turned off, malformed text parses to a discarded value, which Apply
        // reports and ignores.
        config->Apply(json::parse(asset->text(), nullptr, false), std::string("the resource ") + RESOURCE);
    }
    // Applied last so that the user's values win over the resource's.
    if (!userFile.empty()) config->ApplyFile(userFile);
    return config;
}

void NQConfig::Apply(const json& document, const std::string& source) {
    if (document.is_discarded() || !document.is_object()) {
        LogWarning(" " + source + " is not a JSON object of settings: ignored");
        return;
    }
    ApplyFields(ConfigFields(), document, *this, "", source);
}

void NQConfig::ApplyFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return;
    const std::string source = "the settings file " + file.string();
    std::ifstream in(file, std::ios::binary);
    // A directory also exists, and some platforms let a stream open one, so the file type is
    // checked as well as the stream.
    if (!std::filesystem::is_regular_file(status) || !in.is_open()) {
        LogWarning(" " + source + " cannot be read: ignored");
        return;
    }
    // The braces matter: with parentheses this line would declare a function.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Apply(json::parse(text, nullptr, false), source);
}

// The tag and the message are joined without a separator, so callers begin their text with a
// space.
void NQConfig::LogWarning(const std::string& message) { Platform::Log::Warning("services", "[GameShell][CONFIG]" + message); }

std::string NQConfig::deviceKey() const { return Platform::DeviceIdentifier::Get(); }

// Fixed in code, so neither the resource nor the settings file can change it.
std::string NQConfig::GetAndroidId() const { return "org.orvane.dicearena"; }

}  // namespace Orvane::GameShell
