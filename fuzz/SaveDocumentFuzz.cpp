// The saved customization document: whatever text is stored, reading it either refuses it (GameSaver then keeps it
// aside) or gives a document whose text, written back and read again, is the same document and the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "progression/GameData.h"

namespace {
using Json = nlohmann::ordered_json;

std::optional<Orvane::GameData> Read(const Json& json) {
    try {
        return json.get<Orvane::GameData>();
    } catch (const std::exception&) {  // from_json refuses a document of the wrong shape by throwing
        return std::nullopt;
    }
}

std::string Written(const Orvane::GameData& data) {
    return Json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "save document: %s: %s\n", what, text.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    const std::optional<Orvane::GameData> read = Read(json);
    if (!read) return 0;
    const std::string text = Written(*read);
    const Json reparsed = Json::parse(text, nullptr, false);
    if (reparsed.is_discarded()) Fail("the written document is not JSON", text);
    const std::optional<Orvane::GameData> again = Read(reparsed);
    if (!again) Fail("the written document cannot be read back", text);
    if (!(*again == *read)) Fail("the document read back differs", text);
    if (Written(*again) != text) Fail("the document written twice differs", text);
    return 0;
}
