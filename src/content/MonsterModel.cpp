/*
 * Assembles a monster out of primitive meshes as its spec asks. Build makes the materials, lets
 * Body place the torso, and passes the resulting Frame to Head, Limbs and Dress, which take their
 * positions from it, so Body has to run first. The renderers to flash are found by comparing
 * material pointers with the palette. AddLook then hands the collected Parts to the hit flash and
 * the side's dress. Meshes, the flash material and the wardrobe are shared by all monsters, while
 * each build gets a palette of its own.
 */
#include "content/MonsterModel.h"

#include <memory>

#include "combat/HitFlash.h"
#include "combat/SideDress.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// The proportions here decide what a scale means in Part. The sphere is 1 across, so its scale is
// its diameter, but the capsule and cylinder are 2 high, so their y scale is half the height: a
// capsule body scaled to 0.45 stands 0.9 high.
struct Meshes {
    std::shared_ptr<Platform::Mesh> box = Platform::MeshBuilder::Box();
    std::shared_ptr<Platform::Mesh> sphere = Platform::MeshBuilder::Sphere(0.5f, 16, 10);
    std::shared_ptr<Platform::Mesh> capsule = Platform::MeshBuilder::Capsule(0.5f, 2.0f, 16, 6);
    std::shared_ptr<Platform::Mesh> cylinder = Platform::MeshBuilder::Cylinder(0.5f, 2.0f, 12);
};

// The static is built on the first call, not at program start, and every model afterwards points
// at the same four meshes. Changing one of them in place would change every monster.
const Meshes& Shared() {
    static const Meshes meshes;
    return meshes;
}

// What every monster shares: the white of a hit, and the side colours' materials.
struct Looks {
    // Unlit, so the flash is the same flat white whatever light falls on the monster.
    std::shared_ptr<Platform::Material> flash =
        std::make_shared<Platform::Material>("HitFlash", Color{1, 1, 1, 1}, Platform::Material::Shading::Unlit);
    std::shared_ptr<SideDress::Wardrobe> wardrobe = std::make_shared<SideDress::Wardrobe>();
    // Worn by the dress until the monster has a side.
    std::shared_ptr<Platform::Material> undressed = std::make_shared<Platform::Material>("Undressed", Color::white());
};

// Built on first use like the meshes. Holding one wardrobe here is what lets every monster's dress
// draw on the same one.
const Looks& SharedLooks() {
    static const Looks looks;
    return looks;
}

// The pointers also serve as tags: BodyParts recognises a monster's own renderers by them, so a
// part given any other material does not flash.
struct Palette {
    std::shared_ptr<Platform::Material> skin, limb, eye, horn, gold;
};

// Skin takes the spec's colour and limbs three quarters of it, so a red of 0.8 becomes 0.6 on the
// limbs. Alpha is set to 1 whatever the spec's colour holds. Eye, horn and gold have fixed
// colours, yet are still created per monster.
Palette PaletteFor(const MonsterSpec& spec) {
    const Color& c = spec.color;
    return {std::make_shared<Platform::Material>(spec.name + "Skin", Color{c.r, c.g, c.b, 1}),
            std::make_shared<Platform::Material>(spec.name + "Limb", Color{c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, 1}),
            std::make_shared<Platform::Material>(spec.name + "Eye", Color{0.08f, 0.08f, 0.1f, 1}),
            std::make_shared<Platform::Material>(spec.name + "Horn", Color{0.93f, 0.9f, 0.78f, 1}),
            std::make_shared<Platform::Material>(spec.name + "Gold", Color{0.95f, 0.78f, 0.2f, 1})};
}

GameObject* Node(const char* name, GameObject& parent, const Vector3& position, const Vector3& euler = {}) {
    GameObject* node = GameObject::Create(name, parent.transform());
    node->transform()->SetLocalPosition(position);
    node->transform()->SetLocalEulerAngles(euler);
    return node;
}

// A mesh part; `size` is its extent on each axis (a capsule or cylinder is 2 high at scale 1).
GameObject* Part(const char* name, GameObject& parent, const std::shared_ptr<Platform::Mesh>& mesh,
                 const std::shared_ptr<Platform::Material>& material, const Vector3& position, const Vector3& size,
                 const Vector3& euler = {}) {
    // The scale set below is inherited by anything parented to this part, so children that need
    // plain units have to hang from an unscaled node, as in Limb, or cancel the scale, as in Head.
    GameObject* part = Node(name, parent, position, euler);
    part->transform()->SetLocalScale(size);
    auto* renderer = part->AddComponent<Platform::MeshRenderer>();
    renderer->mesh = mesh;
    // Sharing keeps the renderer on this exact material object, which the pointer comparison in
    // BodyParts relies on.
    renderer->SetSharedMaterial(material);
    return part;
}

// A limb that swings from its pivot: the pivot carries the name the animations drive, the mesh hangs below it.
void Limb(const char* name, GameObject& parent, const Vector3& pivot, const Vector3& size,
          const std::shared_ptr<Platform::Material>& material, const Vector3& euler = {}) {
    // The joint stays unscaled and the box hangs by half its height, so its top edge sits on the
    // pivot and turning the joint swings the whole limb. For a leg 0.45 high the box centre is at
    // -0.225 and its foot at -0.45.
    GameObject* joint = Node(name, parent, pivot, euler);
    Part("Mesh", *joint, Shared().box, material, {0, -size.y / 2, 0}, size);
}

// Measurements in the model's own units, taken before the hover is added. The head is given by its
// centre, and depth runs along z, the way the face looks.
struct Frame {
    float bodyTop;
    float halfWidth;
    float halfDepth;
    Vector3 head;
    float headRadius;
};

// The body; returns where the rest attaches.
Frame Body(GameObject& model, const MonsterSpec& spec, const Palette& palette) {
    const MonsterLook& look = spec.look;
    const Meshes& meshes = Shared();
    // Four-legged bodies lie along z with the head in front. The capsule is therefore turned 90
    // degrees about x, which lays its 1.1 length down, and the 0.5 legs made in Limbs reach
    // slightly into the body centred at 0.7.
    if (look.legs == 4) {
        const float y = 0.7f;
        if (look.body == "capsule")
            Part("Body", model, meshes.capsule, palette.skin, {0, y, 0}, {0.55f, 0.55f, 0.55f}, {90, 0, 0});
        else if (look.body == "sphere")
            Part("Body", model, meshes.sphere, palette.skin, {0, y, 0}, {0.6f, 0.55f, 1.0f});
        else
            Part("Body", model, meshes.box, palette.skin, {0, y, 0}, {0.55f, 0.5f, 1.05f});
        return {y + 0.25f, 0.28f, 0.55f, {0, y + 0.3f, 0.65f}, 0.25f};
    }
    // Two legs lift the torso by exactly their length, the same 0.45 that Limbs uses for pivot and
    // size. Change one and the feet leave the ground or sink into it.
    const float bottom = look.legs == 2 ? 0.45f : 0.0f;
    if (look.body == "sphere") {
        // The ball is squashed to 85 percent of its height. A legless one is 0.9 wide and 0.765
        // high, and its centre at 0.42 of the diameter rests it about on the ground.
        const float diameter = look.legs == 0 ? 0.9f : 0.75f;
        Part("Body", model, meshes.sphere, palette.skin, {0, bottom + diameter * 0.42f, 0},
             {diameter, diameter * 0.85f, diameter});
        const float top = bottom + diameter * 0.85f;
        // A legless blob wears its face on its body.
        if (look.legs == 0) return {top, diameter / 2, diameter / 2, {0, top * 0.55f, 0.05f}, diameter * 0.45f};
        return {top, diameter / 2, diameter / 2, {0, top + 0.2f, 0}, 0.24f};
    }
    // The box is 0.84 high and the head's centre lies 0.23 above its top, which is the head's own
    // radius, so the cube head sits flush on the torso.
    if (look.body == "box") {
        Part("Body", model, meshes.box, palette.skin, {0, bottom + 0.42f, 0}, {0.72f, 0.84f, 0.5f});
        return {bottom + 0.84f, 0.36f, 0.25f, {0, bottom + 1.07f, 0}, 0.23f};
    }
    // Every remaining body name ends up as a capsule. Its head centre is 0.24 above the top with a
    // radius of 0.26, so the two overlap by 0.02 and show no gap.
    Part("Body", model, meshes.capsule, palette.skin, {0, bottom + 0.45f, 0}, {0.62f, 0.45f, 0.5f});
    return {bottom + 0.9f, 0.31f, 0.25f, {0, bottom + 1.14f, 0}, 0.26f};
}

void Head(GameObject& model, const MonsterSpec& spec, const Frame& frame, const Palette& palette) {
    const MonsterLook& look = spec.look;
    const Meshes& meshes = Shared();
    const float r = frame.headRadius;
    // The same test appears in Body and Dress, and the three must agree: here the Head node has no
    // mesh, and the frame's head describes a point inside the body.
    const bool faceOnBody = look.body == "sphere" && look.legs == 0;
    GameObject* head = faceOnBody ? Node("Head", model, frame.head) : nullptr;
    if (!faceOnBody) {
        const auto& mesh = look.body == "box" ? meshes.box : meshes.sphere;
        head = Part("Head", model, mesh, palette.skin, frame.head, Vector3::one() * r * 2);
        // The head's children are placed in world-like units: undo its scale.
        head = Node("Face", *head, {}, {});
        // With a radius of 0.25 the head is scaled by 0.5 and this node by 2, which multiply to 1.
        // The offsets below can then be written as fractions of r for both kinds of head.
        head->transform()->SetLocalScale(Vector3::one() / (r * 2));
    }
    if (look.eyes == 1) {
        // One big eye: a pale ball with its dark pupil looking ahead.
        Part("Eye", *head, meshes.sphere, palette.horn, {0, r * 0.1f, r * 0.9f}, Vector3::one() * r * 0.78f);
        // The eyeball ends at 1.29 r and the pupil at 1.41 r, so the pupil stands out of the ball
        // instead of being buried in it.
        Part("Pupil", *head, meshes.sphere, palette.eye, {0, r * 0.1f, r * 1.24f}, Vector3::one() * r * 0.34f);
    }
    // Left is -1 and right is 1. The factor mirrors the x offset and the tilt together, so ears
    // and horns lean outwards on both sides.
    for (float side : {-1.0f, 1.0f}) {
        if (look.eyes == 2)
            Part("Eye", *head, meshes.sphere, palette.eye, {side * r * 0.38f, r * 0.15f, r * 0.88f},
                 Vector3::one() * r * 0.32f);
        if (look.ears)
            Part("Ear", *head, meshes.box, palette.limb, {side * r * 0.75f, r * 0.8f, 0}, {0.08f, r * 0.9f, 0.05f},
                 {0, 0, -side * 25});
        if (look.horns)
            Part("Horn", *head, meshes.cylinder, palette.horn, {side * r * 0.45f, r * 1.05f, r * 0.1f},
                 {0.07f, r * 0.35f, 0.07f}, {-15, 0, -side * 25});
    }
    if (look.crown)
        Part("Crown", *head, meshes.cylinder, palette.gold, {0, r * 1.0f, 0}, {r * 1.3f, 0.07f, r * 1.3f});
}

void Limbs(GameObject& model, const MonsterSpec& spec, const Frame& frame, const Palette& palette) {
    const MonsterLook& look = spec.look;
    if (look.legs == 2) {
        Limb("LegL", model, {-frame.halfWidth * 0.5f, 0.45f, 0}, {0.16f, 0.45f, 0.18f}, palette.limb);
        Limb("LegR", model, {frame.halfWidth * 0.5f, 0.45f, 0}, {0.16f, 0.45f, 0.18f}, palette.limb);
    } else if (look.legs == 4) {
        // Pivot height and leg length are both 0.5, which puts the feet at 0. The front pair takes
        // the names LegL and LegR that a two-legged monster also uses.
        const Vector3 leg{0.14f, 0.5f, 0.14f};
        Limb("LegL", model, {-frame.halfWidth * 0.7f, 0.5f, frame.halfDepth * 0.7f}, leg, palette.limb);
        Limb("LegR", model, {frame.halfWidth * 0.7f, 0.5f, frame.halfDepth * 0.7f}, leg, palette.limb);
        Limb("LegBL", model, {-frame.halfWidth * 0.7f, 0.5f, -frame.halfDepth * 0.7f}, leg, palette.limb);
        Limb("LegBR", model, {frame.halfWidth * 0.7f, 0.5f, -frame.halfDepth * 0.7f}, leg, palette.limb);
    }
    if (look.arms) {
        const Vector3 arm{0.13f, 0.5f, 0.13f};
        // The pivot is 0.08 outside the body and the arm is 0.13 wide, which leaves a gap of 0.015
        // so that a swinging arm clears the body's side.
        Limb("ArmL", model, {-frame.halfWidth - 0.08f, frame.bodyTop - 0.1f, 0}, arm, palette.limb);
        Limb("ArmR", model, {frame.halfWidth + 0.08f, frame.bodyTop - 0.1f, 0}, arm, palette.limb);
    }
    if (look.wings) {
        for (float side : {-1.0f, 1.0f}) {
            // The wing box is 0.8 wide and shifted by 0.4, so its inner edge lies on this pivot
            // behind the back. The roll of 20 degrees raises the outer tip on either side.
            GameObject* wing = Node(side < 0 ? "WingL" : "WingR", model,
                                    {side * 0.08f, frame.bodyTop - 0.15f, -frame.halfDepth - 0.03f}, {0, 0, side * 20});
            Part("Mesh", *wing, Shared().box, palette.limb, {side * 0.4f, 0, 0}, {0.8f, 0.04f, 0.4f});
        }
    }
    if (look.tail)
        Part("Tail", model, Shared().cylinder, palette.limb, {0, frame.bodyTop * 0.55f, -frame.halfDepth - 0.22f},
             {0.1f, 0.3f, 0.1f}, {-55, 0, 0});
}

// The side's colour where the camera sees it on any monster: a cap on the head (a band under a crown). One part
// only: every object a monster carries is walked whenever the scene's structure changes, and there are hundreds.
Platform::MeshRenderer* Dress(GameObject& model, const MonsterSpec& spec, const Frame& frame) {
    const MonsterLook& look = spec.look;
    const Meshes& meshes = Shared();
    // This material belongs to no palette, which keeps the dress out of the parts that flash.
    const auto& cloth = SharedLooks().undressed;
    const float r = frame.headRadius;
    const bool faceOnBody = look.body == "sphere" && look.legs == 0;
    // The cap is centred 0.55 r above the head's centre and is 1.2 r high, so it covers from about
    // the middle of the head to just over its top. At 2.15 r across it is slightly wider than the
    // head and stays visible around it.
    const Vector3 crownOfHead = faceOnBody ? Vector3{0, frame.bodyTop, 0} : frame.head + Vector3{0, r * 0.55f, 0};
    const Vector3 capSize =
        faceOnBody ? Vector3{r * 1.5f, r * 0.7f, r * 1.5f} : Vector3{r * 2.15f, r * 1.2f, r * 2.15f};
    GameObject* top = look.crown ? Part("Band", model, meshes.cylinder, cloth, frame.head + Vector3{0, r * 0.35f, 0},
                                        {r * 2.15f, r * 0.22f, r * 2.15f})
                                 : Part("Cap", model, meshes.sphere, cloth, crownOfHead, capSize);
    return top->GetComponent<Platform::MeshRenderer>();
}

// The body lights up when hit; the dress keeps its side's colour, which it takes only once the monster has a side.
std::vector<MonsterModel::BodyPart> BodyParts(GameObject& model, const Palette& palette) {
    const std::shared_ptr<Platform::Material> materials[] = {palette.skin, palette.limb, palette.eye, palette.horn,
                                                             palette.gold};
    // The five materials are distinct objects, so a renderer is entered at most once, together
    // with the shared pointer to the material it normally wears.
    std::vector<MonsterModel::BodyPart> parts;
    for (Platform::MeshRenderer* renderer : model.GetComponentsInChildren<Platform::MeshRenderer>(true))
        for (const auto& material : materials)
            if (renderer->sharedMaterial() == material.get()) parts.push_back({renderer, material});
    return parts;
}

}  // namespace

MonsterModel::Parts MonsterModel::Build(GameObject& root, const MonsterSpec& spec) {
    GameObject* model = GameObject::Create("Model", root.transform());
    const Palette palette = PaletteFor(spec);
    const Frame frame = Body(*model, spec, palette);
    Head(*model, spec, frame, palette);
    Limbs(*model, spec, frame, palette);
    Parts parts;
    parts.body = BodyParts(*model, palette);
    parts.dress = Dress(*model, spec, frame);
    // A flier's parts float over its ring; the animations move the model itself and turn the limbs, never place them.
    if (spec.look.hover > 0)
        for (int i = 0; i < model->transform()->childCount(); ++i) {
            // Only direct children are raised, since everything deeper follows its parent and
            // would otherwise be lifted twice. The dress has to exist by now, or it would stay
            // behind on the ground.
            Platform::Transform* child = model->transform()->GetChild(i);
            child->SetLocalPosition(child->localPosition() + Vector3{0, spec.look.hover, 0});
        }
    // The top of the head, not of horns or a crown. A two-legged capsule without hover gives 1.59
    // + 0.26 = 1.85. The look's size is not applied in this function.
    parts.height = frame.head.y + frame.headRadius + spec.look.hover;
    return parts;
}

// Expects the Parts that Build returned for this same root, since they hold plain pointers to
// renderers in its model. Those renderers must still exist when this runs.
void MonsterModel::AddLook(GameObject& root, const Parts& parts) {
    auto* flash = root.AddComponent<HitFlash>();
    flash->SetFlashMaterial(SharedLooks().flash);
    for (const BodyPart& part : parts.body) flash->AddPart(part.renderer, part.rest);
    auto* dress = root.AddComponent<SideDress>();
    dress->AddPart(parts.dress);
    dress->SetWardrobe(SharedLooks().wardrobe);
}

}  // namespace Orvane::Content
