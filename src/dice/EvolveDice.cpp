/*
 * Swaps a die's materials once: IsEvolved is set even without a meshes parent, so parent and
 * material must be in place before Evolve.
 */
#include "dice/EvolveDice.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void EvolveDice::Evolve() {
    if (IsEvolved) return;
    if (_meshesParent) {
        for (Platform::Renderer* renderer : _meshesParent->gameObject()->GetComponentsInChildren<Platform::Renderer>())
            renderer->SetSharedMaterial(_evolvedMat);
    }
    IsEvolved = true;
}

void EvolveDice::SetMeshesParent(Platform::Transform* parent) { _meshesParent = parent; }

}  // namespace Orvane
