/*
 * Checks who owns a renderer's material. sharedMaterial() gives the one the renderer draws with,
 * while material() first replaces a shared one with a private copy and returns that same copy from
 * then on. The tests follow the copy through recolouring, replacement and Instantiate, and check
 * that a material holds one kind of texture at a time.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

class RenderMaterialTest : public Testing::SceneFixture {
protected:
    // A null `material` leaves the renderer with none, which the test of default materials needs.
    MeshRenderer* MakeRenderer(const std::shared_ptr<Material>& material, Transform* parent = nullptr) {
        auto* renderer = Create("Body", parent)->AddComponent<MeshRenderer>();
        renderer->mesh = MeshBuilder::Box();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(RenderMaterialTest, TheOwnMaterialIsACopyThatOnlyItsRendererSees) {
    auto shared = std::make_shared<Material>("Edges", Color{0.2f, 0.4f, 0.6f, 1});
    MeshRenderer* first = MakeRenderer(shared);
    MeshRenderer* second = MakeRenderer(shared);

    Material* own = first->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->color, shared->color);
    EXPECT_EQ(first->material(), own) << "asked again, the same copy";
    own->color = Color::red();
    EXPECT_EQ(shared->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(second->sharedMaterial(), shared.get());
    EXPECT_EQ(first->sharedMaterial(), own) << "the renderer draws with its copy";

    // Giving a shared material back ends the private copy; the next material() makes a fresh one.
    first->SetSharedMaterial(shared);
    EXPECT_EQ(first->sharedMaterial(), shared.get());
    // Even reading through material() makes the copy; code that only wants to look should use
    // sharedMaterial().
    EXPECT_NE(first->material(), shared.get());
    EXPECT_EQ(first->material()->color, shared->color);
}

TEST_F(RenderMaterialTest, SetMaterialMakesItTheRenderersOwnAndNoneGivesTheDefaultKind) {
    auto tiled = std::make_shared<Material>("Tiled");
    MeshRenderer* renderer = MakeRenderer(nullptr);
    // Unlike SetSharedMaterial, this hands the material over, so a later change through material()
    // reaches `tiled` itself.
    renderer->SetMaterial(tiled);
    EXPECT_EQ(renderer->material(), tiled.get()) << "already the renderer's own: no copy";

    MeshRenderer* bare = MakeRenderer(nullptr);
    // Has to come before material(), which creates a default material when there is none.
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    // The default depends on the renderer: lit for meshes, unlit for sprites.
    EXPECT_EQ(bare->material()->shading, Material::Shading::Lit);
    auto* sprite = Create("Icon")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->material()->shading, Material::Shading::Unlit);
}

TEST_F(RenderMaterialTest, AnInstantiatedRendererCopiesAnOwnMaterialAndSharesASharedOne) {
    auto shared = std::make_shared<Material>("Body", Color::white());
    GameObject* original = Create("Die");
    MeshRenderer* owning = MakeRenderer(shared, original->transform());
    MakeRenderer(shared, original->transform());
    // Only the first renderer asks for its own material; the second one stays on the shared one.
    owning->material()->color = Color::green();

    GameObject* copy = Instantiate(*original);
    const auto renderers = copy->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    // Renderers come back in the order they were created, so index 1 is the sharing one and index
    // 0 the owning one.
    EXPECT_EQ(renderers[1]->sharedMaterial(), shared.get());
    ASSERT_NE(renderers[0]->sharedMaterial(), owning->sharedMaterial());
    EXPECT_EQ(renderers[0]->sharedMaterial()->color, Color::green());
    // Painting the copy must leave the original green, which shows that the two hold separate
    // materials.
    renderers[0]->material()->color = Color::blue();
    EXPECT_EQ(owning->sharedMaterial()->color, Color::green());
    EXPECT_EQ(renderers[0]->mesh, owning->mesh) << "meshes are shared";
}

TEST_F(RenderMaterialTest, ATextureIsASpriteOrARenderTextureNeverBoth) {
    Material material;
    Sprite sprite("Belt", 2, 2, std::vector<uint8_t>(16, 255));
    auto texture = std::make_shared<RenderTexture>(64, 64);
    material.SetMainTexture(&sprite);
    EXPECT_EQ(material.mainTexture(), &sprite);
    // Setting either kind clears the other, and both directions are tried.
    material.SetMainTexture(texture);
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_EQ(material.mainRenderTexture(), texture);
    material.SetMainTexture(&sprite);
    EXPECT_EQ(material.mainRenderTexture(), nullptr);
}

}  // namespace
}  // namespace Orvane::Platform
