/*
 * Turns the session record into the JSON object that gets posted, with one flat key per device or
 * game field and the session nested under its own key.
 */
#include "services/AppData.h"

namespace Orvane::GameShell {

using nlohmann::ordered_json;

ordered_json ToJson(const AppData& d) {
    // Every inner pair starts with a string, so the list becomes a JSON object and not an array;
    // ordered_json keeps the keys in this order.
    return {{"device_key", d.device_key},
            {"device_platform", d.device_platform},
            {"device_advertising_id", d.device_advertising_id},
            {"device_model", d.device_model},
            {"device_os_version", d.device_os_version},
            {"device_memory_size", d.device_memory_size},
            {"device_processor_count", d.device_processor_count},
            {"device_processor_frequency", d.device_processor_frequency},
            {"device_processor_type", d.device_processor_type},
            {"game_key", d.game_key},
            {"game_version", d.game_version},
            {"game_ab_testing", d.game_ab_testing},
            {"sdk_version", d.sdk_version},
            {"session", ToJson(d.session)}};
}

}  // namespace Orvane::GameShell
