#pragma once

#include "platform/ui/PointerEventData.h"

namespace Orvane::Platform {

// What a component implements to receive pointer events. An event goes to the nearest object, from the one under the
// pointer up through its ancestors, that has an active and enabled component implementing it (every such component
// on that object receives it).

class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    // Sent to the object that took the press when the contact lifts (or when a drag of another object begins).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    // Released over the object that took the press, with no drag in between.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~PointerClickHandler() = default;
};

class InitializePotentialDragHandler {
public:
    // The press landed on an object that can be dragged: a scroll view stops gliding.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~InitializePotentialDragHandler() = default;
};

class BeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~BeginDragHandler() = default;
};

class DragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~DragHandler() = default;
};

class EndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~EndDragHandler() = default;
};

class DropHandler {
public:
    // A drag ended over this object; eventData.pointerDrag is what was dragged.
    virtual void OnDrop(PointerEventData& eventData) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace Orvane::Platform
