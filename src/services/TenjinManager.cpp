/*
 * Keeps one registered component that starts a local event recorder and fills tenjinData with its
 * answer about the install. Awake registers the instance; Init, called directly or on resuming
 * from a pause, then opens the log and passes the answer to DeferredDeeplinkCallback in the same
 * call. Events sent before that start, or while consent is withdrawn, are dropped rather than
 * queued.
 */
#include "services/TenjinManager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<TenjinManager> TenjinManager::_current;

TenjinManager* TenjinManager::Current() { return _current.Get(); }

void TenjinManager::Awake() {
    // A later component with a root takes over the registration; one without a root never becomes
    // current, so its Init does nothing.
    if (Root() != nullptr) _current = this;
}

void TenjinManager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a superseded one leaves its
    // successor in place.
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused && _current == this) Init();
}

void TenjinManager::Init() {
    // Passing this check means Awake saw a root, which is why root is used below without a null
    // test.
    if (_started || _current != this) return;
    const NQManager* root = Root();
    const std::string& key = root->config().TenjinApiKey;
    const bool wellFormed = key.size() == 32 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isupper(c) != 0 || std::isdigit(c) != 0;
    });
    // The key itself is never logged.
    if (!key.empty() && !wellFormed)
        NQConfig::LogWarning("[Tenjin] TenjinApiKey is not 32 upper-case letters and digits: the local service ignores it");
    _started = true;
    _service = Platform::EventLog::InDataDirectory(FILE_NAME);
    const NQDataManager* data = root->dataManager();
    // The local service knows only this computer: a first session when this is the first launch, no campaign.
    DeferredDeeplinkCallback({{"advertising_id", data != nullptr ? data->GetAdvertisingId() : ""},
                              {"is_first_session", root->IsFirstTimeAppLaunched() ? "true" : "false"}});
}

void TenjinManager::SendEvent(const std::string& name) {
    if (_started && _optedIn) _service.Record(name);
}

void TenjinManager::SetConsent(bool consent) {
    if (_started) _optedIn = consent;
}

void TenjinManager::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
    tenjinData.is_init = true;
    const auto copy = [&data](const char* key, std::optional<std::string>& field) {
        // An absent key leaves the field as it was.
        if (const auto found = data.find(key); found != data.end()) field = found->second;
    };
    copy("advertising_id", tenjinData.advertising_id);
    copy("ad_network", tenjinData.ad_network);
    copy("campaign_id", tenjinData.campaign_id);
    copy("campaign_name", tenjinData.campaign_name);
    copy("site_id", tenjinData.site_id);
    copy("referrer", tenjinData.referrer);
    copy("deferred_deeplink_url", tenjinData.deferred_deeplink_url);
    const auto flag = [&data](const char* key, bool& field) {
        const auto found = data.find(key);
        if (found == data.end()) return;
        std::string value = found->second;
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        // "TRUE" is lowered to "true" and sets the flag; "1" or "yes" clears it. An absent key has
        // already returned and changes nothing.
        field = value == "true";
    };
    flag("clicked_tenjin_link", tenjinData.clicked_tenjin_link);
    flag("is_first_session", tenjinData.is_first_session);
}

}  // namespace Orvane::GameShell
