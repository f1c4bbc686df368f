/*
 * Forwards each static call to the InputSystem of whichever scene is active at that moment,
 * holding no state of its own.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// Null when there is no active scene or it has no InputSystem; the three key queries turn that
// into false.
const InputSystem* ActiveInput() {
    const Scene* scene = Scene::Active();
    return scene != nullptr ? scene->FindSystem<InputSystem>() : nullptr;
}
}  // namespace

void Input::QueuePointer(PointerPhase phase, Vector2 position, int64_t pointerId) {
    // Writers go through System and readers through FindSystem, whose result may be null.
    if (Scene* scene = Scene::Active()) scene->System<InputSystem>().Queue({phase, position, pointerId});
}

void Input::QueueKey(KeyCode key, bool down) {
    if (Scene* scene = Scene::Active()) scene->System<InputSystem>().QueueKey(key, down);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = ActiveInput();
    return input != nullptr && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = ActiveInput();
    return input != nullptr && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = ActiveInput();
    return input != nullptr && input->GetKeyUp(key);
}

}  // namespace Orvane::Platform
