#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace Orvane {

// Reads and writes a bare JSON array by wrapping it in an object with one member, "data".
class JsonUtilityArray {
public:
    JsonUtilityArray() = delete;

    template <class T>
    struct ObjectJson {
        std::vector<T> data;
    };

    // Text that is not an array of T gives an empty array, with the reason in the log.
    template <class T>
    static std::vector<T> FromJson(std::string_view str) {
        const nlohmann::ordered_json json =
            nlohmann::ordered_json::parse("{\"data\":" + std::string(str) + "}", nullptr, false);
        if (!json.is_discarded()) {
            try {
                return json.template get<ObjectJson<T>>().data;
            } catch (const std::exception& exception) {  // from_json reports a mismatch by throwing
                Report(exception.what());
                return {};
            }
        }
        Report("it is not valid JSON");
        return {};
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& data) {
        const nlohmann::ordered_json json = ObjectJson<T>{data};
        const std::string text = json.dump();
        // Drop the leading {"data": (8 characters) and the closing brace.
        return text.substr(8, text.size() - 9);
    }

private:
    static void Report(const std::string& reason) {
        Platform::Log::Warning("json", "cannot read a JSON array (" + reason + "); an empty array is used");
    }
};

template <class Json, class T>
void to_json(Json& json, const JsonUtilityArray::ObjectJson<T>& value) {
    json = Json::object();
    json["data"] = value.data;
}

template <class Json, class T>
void from_json(const Json& json, JsonUtilityArray::ObjectJson<T>& value) {
    json.at("data").get_to(value.data);
}

}  // namespace Orvane
