#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/SessionData.h"

namespace Orvane::GameShell {

enum class e_Platforms { None = 0, Ios = 1, Android = 2 };

// The record posted to the games API at the end of each play session: the device, the game and the session.
struct AppData {
    std::string device_key;
    int device_platform = static_cast<int>(e_Platforms::Android);
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    int device_memory_size = 0;
    int device_processor_count = 0;
    int device_processor_frequency = 0;
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    SessionData session;
};

nlohmann::ordered_json ToJson(const AppData& data);

}  // namespace Orvane::GameShell
