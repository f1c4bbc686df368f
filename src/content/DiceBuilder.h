#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "dice/Dice.h"
#include "platform/math/Color.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

struct DicePolyhedron;

// The colours that tell the kinds of die apart: the plates the faces sit on and the hull that shows as edges.
struct DiceLook {
    Platform::Color plates;
    Platform::Color edges;
};

// Die templates: a real polyhedron with a convex collider, a kinematic body until thrown, a dark edge hull under
// coloured face plates, and one face marker per value (the marker of the value read is the highest at rest).
// Layout: the root carries the Rigidbody, CustomGravity, EvolveDice and the Dice; its first child "Body" holds the
// collider (tagged "Dice"), the renderers and the faces.
class DiceBuilder {
public:
    static constexpr std::array<int, 6> FACE_COUNTS = {2, 4, 6, 8, 10, 12};
    // Distance from the centre to the furthest vertex, times two.
    static constexpr float DICE_SIZE = 0.6f;
    // With this mass an aimed throw's reach grows in step with the drag: a drag from the held die to the far end of
    // the screen carries the die to the far end of the arena, and every die is still in the air when its collider
    // comes back on.
    static constexpr float THROWN_DICE_MASS = 4.0f;
    // The opponent's untargeted throw is an impulse that carries a die of this mass to the middle of the arena.
    static constexpr float OPPONENT_DICE_MASS = 1.0f;
    // Ivory plates on a charcoal hull.
    static constexpr DiceLook MONSTER_LOOK{{0.96f, 0.95f, 0.92f, 1}, {0.12f, 0.12f, 0.14f, 1}};

    // What a die looks like, without physics: the root with EvolveDice, "Body" with the renderers and faces. Shown on
    // the dice-choice buttons; none for a face count without a body.
    static std::unique_ptr<Platform::GameObject> BuildModel(int faceCount, const DiceLook& look = MONSTER_LOOK);
    // Everything but the Dice component; none for a face count without a body.
    static std::unique_ptr<Platform::GameObject> BuildBody(int faceCount, const DiceLook& look = MONSTER_LOOK);
    // Adds `dice` to a body made by BuildBody and wires its faces and edge renderer.
    static void Wire(Platform::GameObject& root, Dice& dice);

    template <class TDice>
    static std::unique_ptr<Platform::GameObject> Build(int faceCount, const DiceLook& look = MONSTER_LOOK) {
        std::unique_ptr<Platform::GameObject> root = BuildBody(faceCount, look);
        if (root) Wire(*root, *root->AddComponent<TDice>());
        return root;
    }

    // Registers a template of every type as "Dice/D<faces><kind>" ("Dice/D6Monster" for kind "Monster").
    template <class TDice>
    static void RegisterAll(std::string_view kind, const DiceLook& look = MONSTER_LOOK) {
        for (int faces : FACE_COUNTS) {
            std::unique_ptr<Platform::GameObject> root = Build<TDice>(faces, look);
            root->SetName(Name(faces, kind));
            Platform::Resources::AddTemplate(TemplatePath(faces, kind), std::move(root));
        }
    }

    // "D6Monster" for 6 faces of kind "Monster".
    static std::string Name(int faceCount, std::string_view kind) {
        return "D" + std::to_string(faceCount) + std::string(kind);
    }
    // Where RegisterAll puts that template: "Dice/D6Monster".
    static std::string TemplatePath(int faceCount, std::string_view kind) {
        return std::string(FOLDER) + "/" + Name(faceCount, kind);
    }

    static constexpr std::string_view FOLDER = "Dice";

private:
    static std::unique_ptr<Platform::GameObject> BuildModel(const DicePolyhedron& solid, int faceCount,
                                                            const DiceLook& look);
};

}  // namespace Orvane::Content
