#include "content/HpBarBuilder.h"

#include <memory>

#include "combat/HpBar.h"
#include "combat/Monster.h"
#include "platform/anim/LookAtConstraint.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace {
constexpr float BAR_HEIGHT_UNITS = 14;
constexpr float FRAME_UNITS = 1.5f;
constexpr float STEP_WIDTH_UNITS = 1.2f;
const Platform::Color FRAME_COLOR{0.05f, 0.05f, 0.08f, 0.85f};
const Platform::Color STEP_COLOR{0.05f, 0.05f, 0.08f, 0.9f};
const Platform::Color SHIELD_COLOR{0.55f, 0.85f, 1, 0.55f};

// Stretched over the parent, `inset` canvas units in from each edge.
RectTransform* AddStretched(const char* name, Platform::Transform& parent, float inset) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

Platform::Image* AddImage(RectTransform& rect, const Platform::Color& color) {
    auto* image = rect.gameObject()->AddComponent<Platform::Image>();
    image->color = color;
    // A bar over a fighter is only shown: touches go through to the arena.
    image->raycastTarget = false;
    return image;
}

GameObject* StepTemplate() {
    if (GameObject* existing = Platform::Resources::Load<GameObject>(HpBarBuilder::STEP_TEMPLATE)) return existing;
    std::unique_ptr<GameObject> step = GameObject::CreateTemplate("Step");
    auto* rect = step->AddComponent<RectTransform>();
    rect->SetSizeDelta({STEP_WIDTH_UNITS, 0});
    AddImage(*rect, STEP_COLOR);
    return Platform::Resources::AddTemplate(HpBarBuilder::STEP_TEMPLATE, std::move(step));
}
}  // namespace

HpBar* HpBarBuilder::Attach(GameObject& owner, float height, float worldWidth, Monster* monster,
                            const Platform::Color& fill) {
    GameObject* root = GameObject::Create("HpBar", owner.transform());
    // Wired before its creation hook runs, which finds the fill and builds the markers.
    root->SetActive(false);
    root->transform()->SetLocalPosition({0, height, 0});
    const float ownerScale = owner.transform()->localScale().x;
    const float scale = worldWidth / BAR_UNITS / (ownerScale > 0 ? ownerScale : 1);
    root->transform()->SetLocalScale({scale, scale, scale});
    root->AddComponent<Platform::Canvas>()->renderMode = Platform::Canvas::RenderMode::WorldSpace;
    root->AddComponent<RectTransform>()->SetSizeDelta(Vector2{BAR_UNITS, BAR_HEIGHT_UNITS});
    // The look points the canvas's back at the camera: a canvas is read looking along its forward axis.
    auto* look = root->AddComponent<Platform::LookAtConstraint>();
    look->SetRotationOffset({0, 180, 0});
    look->useUpObject = true;

    // The canvas itself draws the frame: every object of a bar counts, there may be hundreds of bars.
    AddImage(*root->GetComponent<RectTransform>(), FRAME_COLOR);
    // The bar is its own fill, and holds the markers over it.
    RectTransform* bar = AddStretched("Bar", *root->transform(), FRAME_UNITS);
    Platform::Image* fillImage = AddImage(*bar, fill);
    fillImage->type = Platform::Image::Type::Filled;
    fillImage->fillMethod = Platform::Image::FillMethod::Horizontal;
    RectTransform* shield = AddStretched("Shield", *root->transform(), -FRAME_UNITS);
    AddImage(*shield, SHIELD_COLOR);
    shield->gameObject()->SetActive(false);

    auto* hpBar = root->AddComponent<HpBar>();
    hpBar->hpBar = bar->gameObject();
    // Should the bar be switched off, the markers go over the frame.
    hpBar->layout = {bar->gameObject(), root};
    hpBar->_step = StepTemplate();
    hpBar->shieldOverlay = shield->gameObject();
    hpBar->monster = monster;
    root->SetActive(true);
    return hpBar;
}

}  // namespace Orvane::Content
