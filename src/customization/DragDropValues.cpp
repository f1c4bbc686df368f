/*
 * Keeps a cell's cost and stock and writes them into its two labels. Awake sends the scene's cost
 * through SetMana, which also switches the badge, and Start refreshes both labels. Stack and
 * Unstack change the stock first and refresh afterwards.
 */
#include "customization/DragDropValues.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void DragDropValues::Awake() {
    NQBehaviour::Awake();
    SetMana(cost);
}

void DragDropValues::UpdateUI() {
    if (costText) costText->SetText(std::to_string(cost));
    if (stockText) {
        // The lock is tested before the stock, so a locked cell with a stock of 5 or -1 still
        // reads "0".
        if (_isLocked)
            stockText->SetText("0");
        else if (stock < 0)
            stockText->SetText("∞");
        else if (stock == 0)
            stockText->SetText("+");
        else
            stockText->SetText(std::to_string(stock));
    }
    if (bEvolve) bEvolve->gameObject()->SetActive(false);
}

void DragDropValues::SetMana(int mana) {
    if (!costText) return;
    cost = mana;
    costText->SetText(std::to_string(mana));
    const Platform::Transform* label = costText->transform();
    Platform::Transform* badge = label->parent() != nullptr ? label->parent()->parent() : nullptr;
    if (badge != nullptr) badge->gameObject()->SetActive(mana != 0);
}

int DragDropValues::Stack() {
    if (stock >= 0) ++stock;
    UpdateUI();
    return cost;
}

int DragDropValues::Unstack() {
    if (stock > 0) --stock;
    UpdateUI();
    return cost;
}

}  // namespace Orvane
