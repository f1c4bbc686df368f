#pragma once

#include <memory>
#include <vector>

#include "content/MonsterRoster.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// The procedural body of a monster under a "Model" child of `root`: body, head with eyes, and the limbs and
// ornaments its look asks for, and the cap that wears its side's colour. Limbs hang from pivots named as the
// animations expect (see MonsterAnimation).
class MonsterModel {
public:
    struct BodyPart {
        Platform::MeshRenderer* renderer;
        std::shared_ptr<Platform::Material> rest;
    };
    struct Parts {
        float height = 0;  // of the model's top, in the root's units
        std::vector<BodyPart> body;  // what flashes when hit
        Platform::MeshRenderer* dress = nullptr;  // what wears the side's colour
    };

    static Parts Build(Platform::GameObject& root, const MonsterSpec& spec);
    // The hit flash and the side's dress on `root`. Added after the fighter's own components: those are looked up
    // every frame on hundreds of monsters, these two seldom.
    static void AddLook(Platform::GameObject& root, const Parts& parts);
};

}  // namespace Orvane::Content
