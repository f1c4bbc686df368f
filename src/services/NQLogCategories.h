#pragma once

#include <cstdint>

namespace Orvane::GameShell {

// Log categories of the service layer that the configuration switches on.
enum NQLogCategories : uint32_t {
    None = 0,
    Resources = 1,    // lines of the resource loader
    Requests = 2,     // lines of the games API client
    ApplovinMax = 4,  // verbose logging of the advertisement mediation
};

// The categories switched on for this run (all off until the service configuration is read).
NQLogCategories ActiveLogCategories();
void SetActiveLogCategories(NQLogCategories categories);
inline bool IsLogCategoryActive(NQLogCategories category) { return (ActiveLogCategories() & category) != 0; }

}  // namespace Orvane::GameShell
