#pragma once

#include <string>

#include "core/NQBehaviour.h"
#include "platform/prefs/Preferences.h"

namespace Orvane {

// Base of the bonus modules, which read and write the persisted preferences directly, without the store's key suffix.
class Module : public NQBehaviour {
protected:
    static int GetInt(const std::string& name, int def) { return Platform::Preferences::Shared().GetInt(name, def); }
    static void SetInt(const std::string& name, int value) { Platform::Preferences::Shared().SetInt(name, value); }
    static float GetFloat(const std::string& name, float def) {
        return Platform::Preferences::Shared().GetFloat(name, def);
    }
    static void SetFloat(const std::string& name, float value) {
        Platform::Preferences::Shared().SetFloat(name, value);
    }
    static std::string GetString(const std::string& name, const std::string& def) {
        return Platform::Preferences::Shared().GetString(name, def);
    }
    static void SetString(const std::string& name, const std::string& value) {
        Platform::Preferences::Shared().SetString(name, value);
    }
};

}  // namespace Orvane
