#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "services/NQLogCategories.h"

namespace Orvane::GameShell {

// The service layer's resource loader over the engine's registry. Its log lines obey the resource-loading category.
class AResourcesManager {
public:
    AResourcesManager() = delete;

    template <class T>
    static T* Load(const std::string& path) {
        return Platform::Resources::Load<T>(path);
    }

    // Every asset of type T under `path`, keyed by asset name (a later asset with the same name replaces the earlier).
    template <class T>
    static std::map<std::string, T*> LoadDictionary(const std::string& path) {
        std::map<std::string, T*> result;
        for (T* asset : Platform::Resources::LoadAll<T>(path)) result[NameOf(*asset)] = asset;
        LogLoaded(path, result.size(), TypeName<T>());
        return result;
    }

    // path + startIndex, path + (startIndex + 1), ... until one is missing.
    template <class T>
    static std::vector<T*> LoadIterator(const std::string& path, int startIndex = 0) {
        std::vector<T*> result;
        for (int index = startIndex;; ++index) {
            T* asset = Load<T>(path + std::to_string(index));
            if (asset == nullptr) break;
            result.push_back(asset);
        }
        LogLoaded(path, result.size(), TypeName<T>());
        return result;
    }

    // The text asset at `file` parsed as JSON into T; T's default value when the file is missing or does not parse.
    template <class T>
    static T LoadJson(const std::string& file) {
        const auto* asset = Load<Platform::TextAsset>(file);
        if (asset == nullptr) {
            Write("[JSON]: " + file + " not found !");
            return T{};
        }
        const nlohmann::json parsed = nlohmann::json::parse(asset->text(), nullptr, false);
        if (parsed.is_discarded()) {
            Platform::Log::Error("resources", "[JSON]: " + file + " is not valid JSON");
            return T{};
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& error) {
            Platform::Log::Error("resources", "[JSON]: " + file + " does not match the expected shape: " + error.what());
            return T{};
        }
    }

    // Every asset stays owned by the registry for the whole run, so there is nothing to unload.
    static void UnloadUnusedAssets() {}
    static void DebugCheckNbResources(const std::string& path, int nb) {}

private:
    static void Write(const std::string& message) {
        if (IsLogCategoryActive(NQLogCategories::Resources))
            Platform::Log::Info("resources", "[GameShell - Ressource Loader] " + message);
    }
    static void LogLoaded(const std::string& path, size_t count, const std::string& typeName) {
        Write("[" + path + "] : " + std::to_string(count) + " " + typeName + " load !");
    }
    template <class T>
    static std::string NameOf(const T& asset) {
        if constexpr (std::is_base_of_v<Platform::Asset, T>) return asset.name();
        else return asset.gameObject()->name();
    }
    template <class T>
    static std::string TypeName() {
        return UnqualifiedTypeName(typeid(T));
    }
    static std::string UnqualifiedTypeName(const std::type_info& type);
};

}  // namespace Orvane::GameShell
