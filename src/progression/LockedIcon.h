#pragma once

#include "core/NQBehaviour.h"
#include "customization/DragDrop.h"
#include "platform/scene/Ref.h"
#include "progression/LockedFeature.h"

namespace Orvane {

// Guards an inventory cell of the customization screen until its unlock step: the cell stays in view, locked.
class LockedIcon : public NQBehaviour, public LockedFeature {
public:
    Platform::Ref<DragDrop> dd;

    void Lock() override;
    // An unlock that a win brings makes the home screen's customize button pulse.
    void Unlock() override;
};

}  // namespace Orvane
