/*
 * Forwards pause and resume to the registered music service, which is not owned here and must
 * unregister before it is destroyed.
 */
#include "services/IMusicControl.h"

namespace Orvane::GameShell {

IMusicControl* IMusicControl::_current = nullptr;

void IMusicControl::SetCurrent(IMusicControl* music) { _current = music; }

void IMusicControl::Pause() {
    if (_current != nullptr) _current->PauseMusic();
}

void IMusicControl::Resume() {
    if (_current != nullptr) _current->ResumeMusic();
}

}  // namespace Orvane::GameShell
