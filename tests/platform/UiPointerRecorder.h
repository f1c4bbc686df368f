/*
 * Components that write down the pointer events they receive, for tests that compare their order.
 * Each recorder adds a line with its object's name to a journal it is given, and several recorders
 * may share one journal. Presses and drags are recorded by separate components, so a test can make
 * an object handle one kind without the other.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"

namespace Orvane::Platform {

// Lines "object.Event" in the order the pointer events arrived.
struct PointerJournal {
    std::vector<std::string> lines;
    // Hands over the lines and leaves the journal empty in one step.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Receives press, release and click.
class PressRecorder : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    explicit PressRecorder(PointerJournal* journal) : _journal(journal) {}
    void OnPointerDown(PointerEventData& eventData) override { Note("Down"); }
    void OnPointerUp(PointerEventData& eventData) override { Note("Up"); }
    void OnPointerClick(PointerEventData& eventData) override { Note("Click"); }

private:
    void Note(const char* event) { _journal->lines.push_back(gameObject()->name() + "." + event); }
    // Not owned: the journal has to live at least as long as events can arrive.
    PointerJournal* _journal;
};

// Receives the drag events and drops, and keeps the data of the last drop.
class DragRecorder : public Component,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    explicit DragRecorder(PointerJournal* journal) : _journal(journal) {}
    void OnInitializePotentialDrag(PointerEventData& eventData) override { Note("PotentialDrag"); }
    void OnBeginDrag(PointerEventData& eventData) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& eventData) override { Note("Drag"); }
    void OnEndDrag(PointerEventData& eventData) override { Note("EndDrag"); }
    void OnDrop(PointerEventData& eventData) override {
        Note("Drop");
        // Kept as a member, so a test can read the drop after the dispatch has returned.
        lastDrop = eventData;
    }
    PointerEventData lastDrop;

private:
    void Note(const char* event) { _journal->lines.push_back(gameObject()->name() + "." + event); }
    PointerJournal* _journal;
};

}  // namespace Orvane::Platform
