/*
 * Locking and unlocking both leave the object active; they differ in what the cell in dd is told.
 */
#include "progression/LockedIcon.h"

#include "core/Game.h"

namespace Orvane {

void LockedIcon::Lock() {
    gameObject()->SetActive(true);
    if (dd) dd->Lock();
}

void LockedIcon::Unlock() {
    gameObject()->SetActive(true);
    if (dd) dd->Unlock();
    if (GAME && GAME->state() == Game::States::Win && GAME->menuHome) GAME->menuHome->SetNewPower(true);
}

}  // namespace Orvane
