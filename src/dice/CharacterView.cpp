#include "dice/CharacterView.h"

#include "platform/scene/Transform.h"

namespace Orvane {

void CharacterView::Awake() {
    NQBehaviour::Awake();
    _place = transform()->position();
}

void CharacterView::KeepPlace() {
    if (transform()->position() != _place) transform()->SetPosition(_place);
}

// The character's rotation is also restored from elsewhere (a new game): the view follows before the frame is drawn.
void CharacterView::LateUpdate() { KeepPlace(); }

}  // namespace Orvane
