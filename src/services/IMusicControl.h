#pragma once

namespace Orvane::GameShell {

// The music as the advertisement service sees it: paused while a full-screen advertisement shows, resumed after. The
// sound service registers itself here; with none registered there is no music to pause.
class IMusicControl {
public:
    virtual ~IMusicControl() = default;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    // The service that answers; none unregisters it.
    static void SetCurrent(IMusicControl* music);
    static void Pause();
    static void Resume();

private:
    static IMusicControl* _current;
};

}  // namespace Orvane::GameShell
