/*
 * Turns the raw contacts of one scene into press, click and drag calls on user-interface objects.
 * InputSystem offers each contact to ClaimPointer, which raycasts a new one and keeps its
 * PointerEventData in _pointers until it lifts. Press chooses the objects that receive later
 * events, Move turns a long enough movement into a drag, and Release ends the press and decides on
 * click and drop.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiSystem.h"

namespace Orvane::Platform {

using namespace ExecuteEvents;

EventSystem::EventSystem(Scene& scene) : SceneSystem(scene) { scene.System<InputSystem>().SetPointerClaimant(this); }

UiSystem* EventSystem::Ui() const { return scene().FindSystem<UiSystem>(); }

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) {
    UiSystem* ui = Ui();
    if (ui == nullptr) return {};
    // Layout first, so that the raycast meets objects where they now belong.
    ui->UpdateLayout();
    std::vector<RaycastResult> hits = ui->RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// True means the user interface takes the contact. One that went down over nothing is not stored,
// so its later moves and its lift are refused as well.
bool EventSystem::ClaimPointer(const PointerInput& input) {
    auto held = _pointers.find(input.pointerId);
    if (input.phase == PointerPhase::Down) {
        // A contact that went down again without lifting lifts first where it was.
        if (held != _pointers.end()) {
            PointerEventData stale = std::move(held->second);
            _pointers.erase(held);
            Release(stale, stale.position);
        }
        RaycastResult hit = RaycastTop(input.position);
        if (!hit.IsValid()) return false;
        PointerEventData data;
        data.pointerId = input.pointerId;
        data.position = data.pressPosition = input.position;
        data.pointerCurrentRaycast = data.pointerPressRaycast = hit;
        // Press gets the stored entry, not the local one, because Move and Release read what it
        // fills in.
        PointerEventData& stored = _pointers.emplace(input.pointerId, std::move(data)).first->second;
        Press(stored);
        return true;
    }
    if (held == _pointers.end()) return false;
    if (input.phase == PointerPhase::Move) {
        Move(held->second, input.position);
    } else {
        // Out of the table first: handlers may press again.
        PointerEventData data = std::move(held->second);
        _pointers.erase(held);
        Release(data, input.position);
    }
    return true;
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.rawPointerPress = target;
    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // If nothing handles the down event, the click handler counts as pressed, so an object that
    // handles only clicks can still be clicked.
    data.pointerPress = pressed != nullptr ? pressed : FindHandler<PointerClickHandler>(target);
    data.pointerDrag = FindHandler<DragHandler>(target);
    Execute<InitializePotentialDragHandler>(data.pointerDrag.Get(), [&](InitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::Move(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    if (UiSystem* ui = Ui()) {
        const std::vector<RaycastResult> hits = ui->RaycastAll(position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    }
    GameObject* dragged = data.pointerDrag.Get();
    if (dragged == nullptr) return;
    // Measured from the press position, not from the last one: with a threshold of 10, steps of 2
    // pixels in a line start the drag at the fifth. From then on the contact no longer counts as a
    // click.
    if (!data.dragging && Vector2::Distance(position, data.pressPosition) >= pixelDragThreshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        Execute<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // A pressed object other than the dragged one gets its up event now and is forgotten, so
        // Release does not send it a second one.
        if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != dragged) {
            Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
        }
    }
    // Also reached by the move that started the drag, so OnDrag follows OnBeginDrag at once.
    if (data.dragging) Execute<DragHandler>(dragged, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = RaycastTop(position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the click handler found under the lifting pointer to be the pressed object
    // itself, so sliding off a button and lifting elsewhere cancels it.
    if (pressed != nullptr && data.eligibleForClick && FindHandler<PointerClickHandler>(over) == pressed)
        Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging) {
        // The drop comes before the end of the drag, so the receiver acts before the dragged
        // object cleans up in OnEndDrag.
        ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(data); });
        Execute<EndDragHandler>(data.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
}

}  // namespace Orvane::Platform
