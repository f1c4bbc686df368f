#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvane::JsonFields {

// Reading rules shared by the save records: a missing or null member keeps the field's default, unknown members are
// ignored, and a member of the wrong type makes the whole document unreadable (nlohmann throws; the store reports it).

// Accepts an object or null (a record that was never written).
template <class Json>
void RequireObject(const Json& json, std::string_view record) {
    if (!json.is_object() && !json.is_null()) {
        throw std::invalid_argument(std::string(record) + " must be a JSON object, not " + json.type_name());
    }
}

template <class Json, class T>
void Read(const Json& json, const char* name, T& field) {
    if (!json.is_object()) return;
    const auto member = json.find(name);
    if (member != json.end() && !member->is_null()) member->get_to(field);
}

template <class Json, class T>
void Read(const Json& json, const char* name, std::optional<T>& field) {
    if (!json.is_object()) return;
    const auto member = json.find(name);
    if (member == json.end()) return;
    if (member->is_null())
        field.reset();
    else
        field = member->template get<T>();
}

template <class Json, class T>
void Write(Json& json, const char* name, const std::optional<T>& field) {
    if (field)
        json[name] = *field;
    else
        json[name] = nullptr;
}

}  // namespace Orvane::JsonFields
