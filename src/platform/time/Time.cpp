/*
 * Forwards the static time readings to the clock of the active scene, which is looked up afresh on
 * each call, so a change of scene shows at the next reading.
 */
#include "platform/time/Time.h"

#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
const Clock& ActiveClock() {
    // Stands in while no scene is active; it is const, so its readings stay the same.
    static const Clock idle;
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->clock() : idle;
}
}  // namespace

float Time::deltaTime() { return ActiveClock().deltaTime(); }
float Time::unscaledDeltaTime() { return ActiveClock().unscaledDeltaTime(); }
float Time::time() { return ActiveClock().time(); }
float Time::unscaledTime() { return ActiveClock().unscaledTime(); }
float Time::fixedDeltaTime() { return ActiveClock().fixedDeltaTime(); }
float Time::timeScale() { return ActiveClock().timeScale(); }
int64_t Time::frameCount() { return ActiveClock().frameCount(); }

void Time::SetTimeScale(float scale) {
    if (Scene* scene = Scene::Active()) scene->clock().SetTimeScale(scale);
}

}  // namespace Orvane::Platform
