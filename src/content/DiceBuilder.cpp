/*
 * Assembles a die from a polyhedron: a full-size hull, coloured plates just above it and a marker
 * with an icon for each value. BuildModel gives the visible part alone, and BuildBody adds the
 * rigid body, gravity and collider to the same model. The Build template in the header then adds a
 * Dice component and calls Wire, which needs the finished faces and edge renderer. The object
 * names tie these steps together, since BuildBody and Wire look up "Body" and "Body/Edges" by
 * path.
 */
#include "content/DiceBuilder.h"

#include <algorithm>
#include <string>

#include "content/DicePolyhedra.h"
#include "dice/CustomGravity.h"
#include "dice/EvolveDice.h"
#include "dice/Face.h"
#include "dice/MultiFaces.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {
// Each plate corner keeps 86% of its distance from the polygon's centre; the remaining 14% is the
// strip where the hull shows.
constexpr float PLATE_SHRINK = 0.86f;
// Without this lift the plates would lie in the same plane as the hull and the two would flicker
// through each other.
constexpr float PLATE_LIFT = 0.004f;
// Face sprites are authored at 128 pixels and 100 pixels per unit.
constexpr float SPRITE_WORLD_SIZE = 1.28f;
// Share of the span across a polygon, taken as twice the PolygonInradius result, that an icon
// fills. Values shown on several polygons use the smaller share below.
constexpr float ICON_FILL = 0.55f;
constexpr float MULTI_ICON_FILL = 0.3f;
constexpr float DICE_DRAG = 0.1f;
constexpr float DICE_ANGULAR_DRAG = 0.3f;
const Platform::Color EVOLVED_COLOR{1.0f, 0.78f, 0.25f, 1};

std::vector<std::vector<int>> PolygonIndices(const DicePolyhedron& solid) {
    std::vector<std::vector<int>> faces;
    for (const auto& polygon : solid.polygons) faces.push_back(polygon.indices);
    return faces;
}

// The coloured plates: each polygon shrunk about its centre and lifted off the dark hull, so the hull shows as edges.
std::shared_ptr<Platform::Mesh> PlatesMesh(const DicePolyhedron& solid) {
    // Corners are not shared between plates, because each polygon pulls the same corner toward a
    // different centre. A cube's 8 vertices become 6 * 4 = 24 here, and the faces index into this
    // new list.
    std::vector<Vector3> vertices;
    std::vector<std::vector<int>> faces;
    for (const auto& polygon : solid.polygons) {
        std::vector<int> face;
        for (int index : polygon.indices) {
            const Vector3 v = solid.vertices[static_cast<size_t>(index)];
            face.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(polygon.center + (v - polygon.center) * PLATE_SHRINK + polygon.normal * PLATE_LIFT);
        }
        faces.push_back(std::move(face));
    }
    return Platform::MeshBuilder::ConvexPolyhedron(vertices, faces);
}

// Measures from the centre to the nearest corner, not to the nearest edge: a square with sides of
// 1 gives about 0.71. The icon shares are applied to this distance.
float PolygonInradius(const DicePolyhedron& solid, const DicePolyhedron::Polygon& polygon) {
    float nearest = 1e30f;
    for (int index : polygon.indices)
        nearest = std::min(nearest, (solid.vertices[static_cast<size_t>(index)] - polygon.center).magnitude());
    return nearest;
}

// A sprite quad faces -z: turn it so that it shows toward `normal`.
Quaternion FacingOut(const Vector3& normal) {
    // A look rotation is undefined when its direction is parallel to `up`. Normals within about 8
    // degrees of vertical therefore use forward instead.
    const Vector3 up = std::abs(normal.y) < 0.99f ? Vector3::up() : Vector3::forward();
    return Quaternion::LookRotation(-normal, up);
}

// `width` is the wanted size of the icon in the die's units; dividing by the sprite's own size
// gives the scale, so a width of 0.32 becomes 0.25.
Platform::SpriteRenderer* AddIcon(GameObject& object, const Vector3& normal, float width) {
    object.transform()->SetLocalRotation(FacingOut(normal));
    object.transform()->SetLocalScale(Vector3::one() * (width / SPRITE_WORLD_SIZE));
    return object.AddComponent<Platform::SpriteRenderer>();
}

// A value found on one polygon has its icon on the marker itself. A value spread over several
// polygons leaves the marker without a picture and gets one icon object per polygon.
void AddFaces(GameObject& body, const DicePolyhedron& solid) {
    for (size_t k = 0; k < solid.values.size(); ++k) {
        const DicePolyhedron::Value& value = solid.values[k];
        GameObject* marker = GameObject::Create("Face" + std::to_string(k), body.transform());
        marker->transform()->SetLocalPosition(value.marker);
        if (value.polygons.size() == 1) {
            const auto& polygon = solid.polygons[static_cast<size_t>(value.polygons[0])];
            // With the nearest corner 0.4 from the centre, the icon is 2 * 0.55 * 0.4 = 0.44 wide.
            Platform::SpriteRenderer* sprite =
                AddIcon(*marker, polygon.normal, 2 * ICON_FILL * PolygonInradius(solid, polygon));
            marker->AddComponent<Face>()->SetRenderer(sprite);
            continue;
        }
        std::vector<Platform::Ref<Platform::SpriteRenderer>> icons;
        for (size_t i = 0; i < value.polygons.size(); ++i) {
            const auto& polygon = solid.polygons[static_cast<size_t>(value.polygons[i])];
            // Icons are children of the body, not of the marker, so `value.icons` holds positions
            // in the body's space. It must have an entry for each polygon of the value, in the
            // same order.
            GameObject* icon =
                GameObject::Create("Icon" + std::to_string(k) + "_" + std::to_string(i), body.transform());
            icon->transform()->SetLocalPosition(value.icons[i]);
            icons.emplace_back(AddIcon(*icon, polygon.normal, 2 * MULTI_ICON_FILL * PolygonInradius(solid, polygon)));
        }
        auto* face = marker->AddComponent<MultiFaces>();
        // The first icon has to be read before the list is moved away in the next call. It also
        // means a value needs at least one polygon.
        face->SetRenderer(icons.front().Get());
        face->SetLinkedIcons(std::move(icons));
    }
}
}  // namespace

std::unique_ptr<GameObject> DiceBuilder::BuildModel(int faceCount, const DiceLook& look) {
    DicePolyhedron solid;
    if (!MakeDicePolyhedron(faceCount, DICE_SIZE, solid)) return nullptr;
    return BuildModel(solid, faceCount, look);
}

// Both public builders end here, so a die on a button and a thrown one look the same. The caller
// has already made the solid; `faceCount` only names the root.
std::unique_ptr<GameObject> DiceBuilder::BuildModel(const DicePolyhedron& solid, int faceCount, const DiceLook& look) {
    auto root = GameObject::CreateTemplate("D" + std::to_string(faceCount));
    GameObject* body = GameObject::Create("Body", root->transform());

    GameObject* edges = GameObject::Create("Edges", body->transform());
    auto* edgeRenderer = edges->AddComponent<Platform::MeshRenderer>();
    edgeRenderer->mesh = Platform::MeshBuilder::ConvexPolyhedron(solid.vertices, PolygonIndices(solid));
    edgeRenderer->SetSharedMaterial(std::make_shared<Platform::Material>("DiceEdges", look.edges));

    GameObject* meshes = GameObject::Create("Meshes", body->transform());
    auto* plates = meshes->AddComponent<Platform::MeshRenderer>();
    plates->mesh = PlatesMesh(solid);
    plates->SetSharedMaterial(std::make_shared<Platform::Material>("DiceFaces", look.plates));

    auto* evolve = root->AddComponent<EvolveDice>();
    // EvolveDice is given the parent of the plates and not the hull, which has a renderer and
    // material of its own.
    evolve->SetMeshesParent(meshes->transform());
    evolve->SetEvolvedMat(std::make_shared<Platform::Material>("DiceEvolved", EVOLVED_COLOR));

    AddFaces(*body, solid);
    return root;
}

// Makes the solid itself instead of calling the public BuildModel, because the collider below
// needs the same vertices.
std::unique_ptr<GameObject> DiceBuilder::BuildBody(int faceCount, const DiceLook& look) {
    DicePolyhedron solid;
    if (!MakeDicePolyhedron(faceCount, DICE_SIZE, solid)) return nullptr;
    std::unique_ptr<GameObject> root = BuildModel(solid, faceCount, look);
    auto* rb = root->AddComponent<Platform::Rigidbody>();
    rb->SetMass(THROWN_DICE_MASS);
    rb->SetDrag(DICE_DRAG);
    rb->SetAngularDrag(DICE_ANGULAR_DRAG);
    rb->SetIsKinematic(true);
    root->AddComponent<CustomGravity>();
    // BuildModel has just created this child, so the lookup is used without a null test; renaming
    // "Body" there would break it.
    GameObject* body = root->transform()->Find("Body")->gameObject();
    body->SetTag("Dice");
    // The collider takes the hull's corners, not those of the plates, so the die rolls on its true
    // shape and the lifted plates play no part in contacts.
    body->AddComponent<Platform::MeshCollider>()->SetPoints(solid.vertices);
    return root;
}

// Must run after the faces are in place, since it collects the ones that exist at that moment. A
// root without "Body/Edges" just leaves the edge renderer unset.
void DiceBuilder::Wire(GameObject& root, Dice& dice) {
    std::vector<Platform::Ref<Face>> faces;
    for (Face* face : root.GetComponentsInChildren<Face>(true)) faces.emplace_back(face);
    dice.SetFaces(std::move(faces));
    if (Platform::Transform* edges = root.transform()->Find("Body/Edges"))
        dice.SetRendererDiceEdges(edges->GetComponent<Platform::MeshRenderer>());
}

}  // namespace Orvane::Content
