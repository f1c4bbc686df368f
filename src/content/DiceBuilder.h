#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "dice/Dice.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// Die templates: a real polyhedron with a convex collider, a kinematic body until thrown, a dark edge hull under
// coloured face plates, and one face marker per value (the marker of the value read is the highest at rest).
// Layout: the root carries the Rigidbody, CustomGravity, EvolveDice and the Dice; its first child "Body" holds the
// collider (tagged "Dice"), the renderers and the faces.
class DiceBuilder {
public:
    static constexpr std::array<int, 6> FACE_COUNTS = {2, 4, 6, 8, 10, 12};
    // Distance from the centre to the furthest vertex, times two.
    static constexpr float DICE_SIZE = 0.6f;

    // Everything but the Dice component; none for a face count without a body.
    static std::unique_ptr<Platform::GameObject> BuildBody(int faceCount);
    // Adds `dice` to a body made by BuildBody and wires its faces and edge renderer.
    static void Wire(Platform::GameObject& root, Dice& dice);

    template <class TDice>
    static std::unique_ptr<Platform::GameObject> Build(int faceCount) {
        std::unique_ptr<Platform::GameObject> root = BuildBody(faceCount);
        if (root) Wire(*root, *root->AddComponent<TDice>());
        return root;
    }

    // Registers a template of every type as "Dice/D<faces><kind>" ("Dice/D6Monster" for kind "Monster").
    template <class TDice>
    static void RegisterAll(std::string_view kind) {
        for (int faces : FACE_COUNTS) {
            const std::string name = "D" + std::to_string(faces) + std::string(kind);
            std::unique_ptr<Platform::GameObject> root = Build<TDice>(faces);
            root->SetName(name);
            Platform::Resources::AddTemplate(std::string(FOLDER) + "/" + name, std::move(root));
        }
    }

    static constexpr std::string_view FOLDER = "Dice";
};

}  // namespace Orvane::Content
