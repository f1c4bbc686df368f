#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Stored entries the game cannot read are kept aside before it writes over them: an exact copy of the row, whatever
// its kind, under key + "_damaged", then "_damaged_2" and so on, so that an earlier copy is never replaced.
class DamagedEntries {
public:
    DamagedEntries() = delete;

    // The logical key of copy number `copy` (from 1) of `key`.
    static std::string CopyKey(std::string_view key, int copy);
    // Copies the stored entry `key` to the first free copy key, unless an identical copy is kept already, and flushes
    // the store. Returns the logical key of the copy; empty when the entry is absent or the copy failed.
    static std::string Keep(std::string_view key);
    // The stored entry as a few words for a message: "an int (5)", "a blob of 12 bytes".
    static std::string Describe(std::string_view key);
};

}  // namespace Orvane
