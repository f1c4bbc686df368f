#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane::Content {

// Keeps a model stage on exactly while the picture that shows it is on screen, so that its camera draws, and its
// model turns, only while someone can see them.
class ModelStageSwitch : public Platform::Component {
public:
    // Puts the switch on `picture`, which shows `stage`.
    static void Attach(Platform::GameObject& picture, Platform::GameObject& stage);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::GameObject> _stage;
};

}  // namespace Orvane::Content
