/*
 * Passes the enable and disable callbacks of a component on the picture on to the stage it holds.
 */
#include "content/ModelStageSwitch.h"

namespace Orvane::Content {

void ModelStageSwitch::Attach(Platform::GameObject& picture, Platform::GameObject& stage) {
    auto* shown = picture.AddComponent<ModelStageSwitch>();
    shown->_stage = &stage;
    // An enable callback that ran before _stage was set did nothing, so the state is applied here.
    stage.SetActive(shown->isActiveAndEnabled());
}

void ModelStageSwitch::OnEnable() {
    if (_stage) _stage->SetActive(true);
}

void ModelStageSwitch::OnDisable() {
    if (_stage) _stage->SetActive(false);
}

}  // namespace Orvane::Content
