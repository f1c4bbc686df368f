#pragma once

#include <string>
#include <string_view>

#include "progression/PanelData.h"

namespace Orvane {

// Keeps a saved panel record that the game could not use, so that the next save, which writes the panel's defaults,
// does not lose what the player had.
class DamagedPanel {
public:
    DamagedPanel() = delete;

    // Where the record of `panel` goes: the save document's key + "_" + panel + "_damaged", then "_2", "_3"...
    static std::string Key(std::string_view panel, int copy);
    // Stores the record's text under the first free key (nothing when a copy of the same text is already kept) and
    // logs why it was set aside.
    static void KeepAside(std::string_view panel, const PanelData& record, const std::string& problem);
};

}  // namespace Orvane
