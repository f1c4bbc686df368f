/*
 * Keeps the process-wide registry behind Load and LoadAll. Every path is normalized before it is
 * stored or looked up, so different spellings reach one entry. Templates come only from
 * AddTemplate, while an asset that is not registered is read from the root folder and then kept,
 * so later loads return the same object. Paths not found are remembered too, until SetRoot or
 * Clear. The registry owns everything; callers get plain pointers.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <stb/stb_image.h>

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Platform {

namespace {
struct Registry {
    std::filesystem::path root = ORVANE_RESOURCES_DIR;
    // Templates and assets have separate maps, so one path can name one of each.
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::set<std::string, std::less<>> missingFiles;  // paths already looked for on disk and not found
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// "\Maps\Map0\" becomes "Maps/Map0", and a path of slashes alone becomes empty, which PathsUnder
// takes as the whole registry.
std::string Normalized(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    while (!result.empty() && result.back() == '/') result.pop_back();
    while (!result.empty() && result.front() == '/') result.erase(result.begin());
    return result;
}

// Refuses paths that would leave the resource folder.
bool IsSafeRelative(const std::string& path) {
    if (path.empty()) return false;
    // Looks at whole parts, so "Maps/../x" is refused while "Maps/a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return !std::filesystem::path(path).is_absolute();
}

const char* const TEXT_EXTENSIONS[] = {".json", ".txt", ".csv"};

// Tries the text extensions in order, then .png, then .wav, and the first file that exists wins:
// with both A.json and A.png on disk, "A" is the text. Null means no such file, or one that could
// not be decoded, which is logged.
std::unique_ptr<Asset> ReadFileAsset(const std::filesystem::path& root, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    for (const char* extension : TEXT_EXTENSIONS) {
        // The extension is appended, not replaced, so a dot in the name survives: "Level1.5" looks
        // for Level1.5.json.
        const std::filesystem::path file = root / (path + extension);
        std::ifstream stream(file, std::ios::binary);
        if (!stream) continue;
        std::ostringstream text;
        text << stream.rdbuf();
        return std::make_unique<TextAsset>(name, text.str());
    }
    const std::filesystem::path image = root / (path + ".png");
    if (std::filesystem::exists(image)) {
        int width = 0, height = 0, channels = 0;
        // The last argument asks for four channels whatever the file holds, so the copy below
        // takes width * height * 4 bytes: 8192 for a 64 by 32 image.
        unsigned char* pixels = stbi_load(image.string().c_str(), &width, &height, &channels, 4);
        if (pixels == nullptr) {
            Log::Error("resources", "cannot read image " + image.string() + ": " + stbi_failure_reason());
            return nullptr;
        }
        std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        stbi_image_free(pixels);
        return std::make_unique<Sprite>(name, width, height, std::move(rgba));
    }
    const std::filesystem::path sound = root / (path + ".wav");
    if (std::filesystem::exists(sound)) {
        std::ifstream stream(sound, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        std::string error;
        std::unique_ptr<AudioClip> clip = WavFile::Read(name, bytes, error);
        if (clip == nullptr) Log::Error("resources", "cannot read sound " + sound.string() + ": " + error);
        return clip;
    }
    return nullptr;
}

bool IsAssetFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png" || extension == ".wav") return true;
    return std::any_of(std::begin(TEXT_EXTENSIONS), std::end(TEXT_EXTENSIONS),
                       [&](const char* known) { return extension == known; });
}
}  // namespace

// A path missing under the old root may exist under the new one, so the misses are dropped. Assets
// already loaded stay.
void Resources::SetRoot(std::filesystem::path root) {
    Registry& registry = TheRegistry();
    registry.root = std::move(root);
    registry.missingFiles.clear();
}

const std::filesystem::path& Resources::Root() { return TheRegistry().root; }

GameObject* Resources::AddTemplate(const std::string& path, std::unique_ptr<GameObject> root) {
    if (root == nullptr || !root->IsTemplate()) {
        Log::Error("resources", "AddTemplate '" + path + "' needs a template root (GameObject::CreateTemplate)");
        return nullptr;
    }
    GameObject* raw = root.get();
    // Registering a path again destroys the template that was there, so pointers to it must no
    // longer be used.
    TheRegistry().templates[Normalized(path)] = std::move(root);
    return raw;
}

Asset* Resources::AddAsset(const std::string& path, std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    TheRegistry().assets[Normalized(path)] = std::move(asset);
    return raw;
}

// Destroys every registered object, so pointers from earlier loads become invalid.
void Resources::Clear() {
    Registry& registry = TheRegistry();
    registry.templates.clear();
    registry.assets.clear();
    registry.missingFiles.clear();
}

GameObject* Resources::FindTemplate(std::string_view path) {
    Registry& registry = TheRegistry();
    auto it = registry.templates.find(Normalized(path));
    return it != registry.templates.end() ? it->second.get() : nullptr;
}

Asset* Resources::FindAsset(std::string_view rawPath) {
    Registry& registry = TheRegistry();
    const std::string path = Normalized(rawPath);
    if (auto it = registry.assets.find(path); it != registry.assets.end()) return it->second.get();
    if (!IsSafeRelative(path) || registry.missingFiles.count(path) != 0) return nullptr;
    std::unique_ptr<Asset> loaded = ReadFileAsset(registry.root, path);
    if (loaded == nullptr) {
        // A file that failed to decode lands here as well, so its error is logged once and not on
        // every lookup.
        registry.missingFiles.insert(path);
        return nullptr;
    }
    Asset* raw = loaded.get();
    registry.assets[path] = std::move(loaded);
    return raw;
}

// Merges registered paths with files on disk that may not be loaded yet. The set sorts them and
// drops duplicates, such as a file already loaded. The result is a copy, so LoadAll can add assets
// to the registry while walking it.
std::vector<std::string> Resources::PathsUnder(std::string_view rawFolder) {
    Registry& registry = TheRegistry();
    const std::string folder = Normalized(rawFolder);
    // The slash keeps "Maps" from matching "Maps2/A"; an empty prefix matches every path.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::set<std::string> paths;
    auto collect = [&](const auto& entries) {
        for (const auto& [path, item] : entries)
            if (path.compare(0, prefix.size(), prefix) == 0) paths.insert(path);
    };
    collect(registry.templates);
    collect(registry.assets);
    const std::filesystem::path directory = registry.root / folder;
    std::error_code error;
    if ((folder.empty() || IsSafeRelative(folder)) && std::filesystem::is_directory(directory, error)) {
        for (auto it = std::filesystem::recursive_directory_iterator(directory, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || !IsAssetFile(it->path())) continue;
            std::filesystem::path relative = std::filesystem::relative(it->path(), registry.root, error);
            // Dropping the extension gives the form Load expects; A.json and A.png become one
            // path.
            relative.replace_extension();
            paths.insert(Normalized(relative.generic_string()));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Orvane::Platform
