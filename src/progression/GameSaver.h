#pragma once

#include <string>
#include <string_view>

#include "core/NQSingleton.h"
#include "platform/events/Event.h"
#include "progression/GameData.h"

namespace Orvane {

// Keeps the saved customization document: loaded once on creation, written back whenever the application pauses,
// resumes or quits.
class GameSaver : public NQSingleton<GameSaver> {
public:
    // The document in memory, shared by everyone.
    static inline GameData data;
    static constexpr std::string_view fileKey = "gamedata";
    // Raised at the start of every save, so the game can copy the live panels into `data` first.
    static inline Platform::Event<> OnBeforeSave;

    static void SaveAllData();

    // Where a stored document that cannot be read is kept aside: fileKey + "_damaged", then "_damaged_2" and so on,
    // so an earlier copy is never replaced (DamagedEntries).
    static std::string DamagedKey(int copy);

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    static void LoadData();
    // Copies a stored document that cannot be read (whatever its kind) to the first free damaged key, unless the
    // very same copy is already kept, and tells the player. True when the stored document cannot be read.
    static bool KeepDamagedDocument();
    // How many damaged copies are kept.
    static int CopyCount();
};

}  // namespace Orvane
