/*
 * Prepares a fixed pool of label bands under the given canvas, so that no label has to be created
 * when a die comes to rest. Build makes the parent object, AddSlot fills one band with its
 * backing, icon and word, and AddChild does the rectangle setup they share. Each band ends up
 * inactive, and its component pointers travel in a Slot to the ResultLabels component, which Build
 * returns to the caller.
 */
#include "content/ResultLabelsBuilder.h"

#include <string>
#include <vector>

#include "dice/ResultLabels.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace {
// Both anchors are the same point, so the size delta is the full size and the position is an
// offset from that point.
RectTransform* AddChild(const char* name, Platform::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

ResultLabels::Slot AddSlot(int index, Platform::Transform& parent) {
    using B = ResultLabelsBuilder;
    const std::string name = "ResultLabel" + std::to_string(index);
    RectTransform* root = AddChild(name.c_str(), parent, {0, 0}, {0, 0}, {B::WIDTH, B::HEIGHT});
    ResultLabels::Slot slot;
    slot.anchor = root->gameObject()->AddComponent<ScreenAnchor>();
    slot.anchor->keepOnScreen = true;
    // Over the monster that grows in where the die lay, not over its feet.
    slot.anchor->worldOffset = {0, 2.2f, 0};
    slot.band = root->gameObject()->AddComponent<Platform::Image>();
    slot.band->raycastTarget = false;

    // (124 - 104) / 2 = 10 units above, below and left of the icon, which puts its centre 62 from
    // the band's left edge.
    const float margin = (B::HEIGHT - B::ICON) / 2;
    RectTransform* icon =
        AddChild("Icon", *root->transform(), {0, 0.5f}, {margin + B::ICON / 2, 0}, {B::ICON, B::ICON});
    slot.icon = icon->gameObject()->AddComponent<Platform::Image>();
    slot.icon->raycastTarget = false;
    slot.icon->preserveAspect = true;

    // Three margins are taken off: before the icon, between icon and word, and after the word. 470
    // - 104 - 30 leaves 336, centred 178 in from the right edge.
    const float wordWidth = B::WIDTH - B::ICON - 3 * margin;
    RectTransform* word = AddChild("Word", *root->transform(), {1, 0.5f}, {-margin - wordWidth / 2, 0},
                                   {wordWidth, B::HEIGHT - 2 * margin});
    slot.word = word->gameObject()->AddComponent<Platform::Text>();
    slot.word->color = Platform::Color::white();
    slot.word->fontStyle = Platform::FontStyle::Bold;
    slot.word->alignment = Platform::TextAnchor::MiddleCenter;
    slot.word->raycastTarget = false;
    // Long names ("Archdemon") shrink to fit rather than break.
    slot.word->resizeTextForBestFit = true;
    slot.word->resizeTextMaxSize = static_cast<int>(B::FONT);
    slot.word->resizeTextMinSize = 28;
    // Hidden only once every component is in place; the slot's pointers still reach the inactive
    // band.
    root->gameObject()->SetActive(false);
    return slot;
}
}  // namespace

ResultLabels* ResultLabelsBuilder::Build(Platform::Transform& canvas) {
    GameObject* object = GameObject::Create("ResultLabels", &canvas);
    object->AddComponent<RectTransform>();
    std::vector<ResultLabels::Slot> slots;
    for (int i = 0; i < SLOTS; ++i) slots.push_back(AddSlot(i, *object->transform()));
    auto* labels = object->AddComponent<ResultLabels>();
    labels->SetSlots(std::move(slots));
    return labels;
}

}  // namespace Orvane::Content
