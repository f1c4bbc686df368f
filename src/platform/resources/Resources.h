#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

// The resource registry: templates (GameObject hierarchies outside any scene) and assets, by path without file
// extension ("Maps/Map0", "Sounds/Effects/Click"). Content builders register templates and made-up assets at start;
// text assets (.json, .txt, .csv), sprites (.png) and sound clips (.wav) under the resource folder are read on first
// use.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static GameObject* AddTemplate(const std::string& path, std::unique_ptr<GameObject> root);
    static Asset* AddAsset(const std::string& path, std::unique_ptr<Asset> asset);
    // Forgets every template and asset (tests build fresh content per test).
    static void Clear();

    // None when nothing of that type is at `path`. For a component type, the component on the template's root.
    template <class T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return FindTemplate(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* root = FindTemplate(path);
            return root != nullptr ? root->GetComponent<T>() : nullptr;
        } else {
            static_assert(std::is_base_of_v<Asset, T>, "Load<T> takes a component, GameObject or asset type");
            return dynamic_cast<T*>(FindAsset(path));
        }
    }

    // Everything of type T under `folder` (sub-folders included), ordered by path.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> result;
        for (const std::string& path : PathsUnder(folder)) {
            if (T* item = Load<T>(path)) result.push_back(item);
        }
        return result;
    }

private:
    static GameObject* FindTemplate(std::string_view path);
    static Asset* FindAsset(std::string_view path);
    static std::vector<std::string> PathsUnder(std::string_view folder);
};

}  // namespace Orvane::Platform
