#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::JsonFields {

// Reading rules shared by the save records: a missing or null member keeps the field's default, unknown members are
// ignored, and a member of the wrong type or out of its range makes the whole document unreadable (nlohmann throws,
// or these helpers do; the store reports it).

// Accepts an object or null (a record that was never written).
template <class Json>
void RequireObject(const Json& json, std::string_view record) {
    if (!json.is_object() && !json.is_null()) {
        throw std::invalid_argument(std::string(record) + " must be a JSON object, not " + json.type_name());
    }
}

// A whole number within [minimum, maximum]. nlohmann would convert a float such as 1e300 into an int, which is
// undefined; such a member is refused instead.
template <class Json>
int WholeNumber(const Json& value, std::string_view name, int64_t minimum = INT_MIN, int64_t maximum = INT_MAX) {
    bool inRange = false;
    if (value.is_number_unsigned()) {
        inRange = maximum >= 0 && value.template get<uint64_t>() <= static_cast<uint64_t>(maximum);
    } else if (value.is_number_integer()) {
        const int64_t number = value.template get<int64_t>();
        inRange = number >= minimum && number <= maximum;
    }
    if (!inRange)
        throw std::invalid_argument(std::string(name) + " must be a whole number from " + std::to_string(minimum) +
                                    " to " + std::to_string(maximum) + ", not " + value.dump());
    return static_cast<int>(value.template get<int64_t>());
}

template <class Json>
void Read(const Json& json, const char* name, int& field, int64_t minimum = INT_MIN, int64_t maximum = INT_MAX) {
    if (!json.is_object()) return;
    const auto member = json.find(name);
    if (member != json.end() && !member->is_null()) field = WholeNumber(*member, name, minimum, maximum);
}

template <class Json>
void Read(const Json& json, const char* name, std::vector<int>& field) {
    if (!json.is_object()) return;
    const auto member = json.find(name);
    if (member == json.end() || member->is_null()) return;
    if (!member->is_array()) throw std::invalid_argument(std::string(name) + " must be an array of whole numbers");
    std::vector<int> values;
    values.reserve(member->size());
    for (const auto& element : *member) values.push_back(WholeNumber(element, name));
    field = std::move(values);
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
