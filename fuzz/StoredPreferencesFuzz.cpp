// Stored preference values: whatever another program (or damage) leaves in a row of the preferences table, the
// progress store reads a level within its range and keeps a row it cannot read aside as it was before writing over
// it, and the save document is kept aside the same way.
//
// Input: byte 0 chooses SQLite's type of the value (integer, real, text, blob, null), byte 1 the kind column ("int",
// "float", "string", "blob"), the rest is the value (8 bytes for a number).

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "progression/DamagedEntries.h"
#include "progression/GameSaver.h"

namespace {
using Orvane::Platform::Preferences;

sqlite3* g_raw = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "stored preferences: %s\n", what.c_str());
    std::abort();
}

void StoreRaw(const char* key, uint8_t type, const char* kind, const uint8_t* value, size_t size) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(g_raw, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, kind, -1, SQLITE_STATIC);
    int64_t integer = 0;
    double real = 0;
    std::memcpy(&integer, value, std::min<size_t>(size, sizeof integer));
    std::memcpy(&real, value, std::min<size_t>(size, sizeof real));
    switch (type % 5) {
        case 0: sqlite3_bind_int64(stmt, 3, integer); break;
        case 1: sqlite3_bind_double(stmt, 3, real); break;
        case 2:
            sqlite3_bind_text(stmt, 3, reinterpret_cast<const char*>(value), static_cast<int>(size), SQLITE_STATIC);
            break;
        case 3: sqlite3_bind_blob(stmt, 3, value, static_cast<int>(size), SQLITE_STATIC); break;
        default: sqlite3_bind_null(stmt, 3); break;
    }
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

// A kept copy of `key` identical to the row it had.
bool KeptAside(const std::string& key, const std::optional<Preferences::StoredRow>& row) {
    for (int copy = 1; Orvane::ADataManager::HasKey(Orvane::DamagedEntries::CopyKey(key, copy)); ++copy) {
        const std::string stored = Orvane::ADataManager::GetKey(Orvane::DamagedEntries::CopyKey(key, copy));
        if (Preferences::Shared().ReadRow(stored) == row) return true;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orvane::Platform::Log::SetConsoleEnabled(false);
    // A memory file system where there is one: every win flushes the store to disk.
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path directory = base / ("orvane-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    if (!Preferences::Shared().Open(directory)) Fail("cannot open a store in " + directory.string());
    sqlite3_open((directory / "prefs.sqlite3").c_str(), &g_raw);
    sqlite3_busy_timeout(g_raw, 1000);
    std::atexit([] {
        sqlite3_close(g_raw);
        const std::filesystem::path file = Preferences::Shared().databasePath();
        Preferences::Shared().Close();
        std::error_code ignored;
        std::filesystem::remove_all(file.parent_path(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const char* kinds[] = {"int", "float", "string", "blob"};
    const char* kind = kinds[data[1] % 4];
    Orvane::ADataManager::DeleteAll(true);
    Orvane::Platform::PlayerNotice::Clear();
    StoreRaw("LEVEL1", data[0], kind, data + 2, size - 2);
    StoreRaw("gamedata1", data[0], kind, data + 2, size - 2);
    const std::optional<Preferences::StoredRow> level = Preferences::Shared().ReadRow("LEVEL1");
    const std::optional<Preferences::StoredRow> document = Preferences::Shared().ReadRow("gamedata1");

    Orvane::Platform::Scene scene;
    auto* progress = Orvane::Platform::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    const int read = progress->GetLevel();
    if (read < Orvane::DataManager::DEFAULT_LEVEL || read > Orvane::DataManager::MAX_LEVEL)
        Fail("the level reads as " + std::to_string(read));
    const bool readable = level && level->kind == "int" && level->type == "integer";
    if (!readable && !KeptAside(std::string(Orvane::DataManager::LEVEL), level))
        Fail("an unreadable level was not kept");
    const int next = progress->NextLevel();
    if (Preferences::Shared().GetInt("LEVEL1") != next) Fail("the next level was not stored");

    Orvane::GameSaver::data = {};
    Orvane::Platform::GameObject::Create("GameSaver")->AddComponent<Orvane::GameSaver>();
    if (!(Orvane::GameSaver::data == Orvane::GameData{}) && !(document && document->kind == "string"))
        Fail("a document of another kind was read");
    const bool damagedCopy = Orvane::ADataManager::HasKey(Orvane::GameSaver::DamagedKey(1));
    if (damagedCopy && !KeptAside(std::string(Orvane::GameSaver::fileKey), document))
        Fail("the kept document is not the stored row");
    Orvane::GameSaver::SaveAllData();
    return 0;
}
