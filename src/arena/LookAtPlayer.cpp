#include "arena/LookAtPlayer.h"

#include "core/Cam.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Orvane {

void LookAtPlayer::Awake() {
    NQBehaviour::Awake();
    lookAtConstraintHp = GetComponent<Platform::LookAtConstraint>();
}

void LookAtPlayer::Start() {
    Platform::LookAtConstraint* constraint = lookAtConstraintHp.Get();
    const Cam* holder = CAM.Get();
    const Platform::Camera* camera = holder != nullptr ? holder->nqCamera.Get() : nullptr;
    if (constraint == nullptr || camera == nullptr) return;
    Platform::ConstraintSource source = constraint->GetSource(0);
    source.sourceTransform = camera->transform();
    if (constraint->sourceCount() == 0)
        constraint->AddSource(source);
    else
        constraint->SetSource(0, source);
    // A constraint that keeps its up with an object keeps it with the camera: level on screen wherever it stands.
    if (constraint->useUpObject) constraint->worldUpObject = camera->transform();
}

}  // namespace Orvane
