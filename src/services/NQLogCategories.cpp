/*
 * Keeps the run's log category bits in one file-local variable, written by NQManager::Awake.
 */
#include "services/NQLogCategories.h"

namespace Orvane::GameShell {

namespace {
NQLogCategories active = None;
}

NQLogCategories ActiveLogCategories() { return active; }
void SetActiveLogCategories(NQLogCategories categories) { active = categories; }

}  // namespace Orvane::GameShell
