/*
 * Checks which objects receive which events as a pointer goes down, moves and comes up. Send
 * dispatches a phase at once, UiTestDriver plays whole taps and drags, and Input::QueuePointer
 * holds a phase back until the next frame. Recorders on the targets write "object.Event" lines
 * into the one journal of the fixture, which shows the order across objects. Take empties that
 * journal, so every expectation covers just what happened since the last one. The button tests
 * build on the same fixture but look at clicks and tints instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiFixture.h"
#include "platform/UiPointerRecorder.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTestDriver.h"

namespace Orvane::Platform {
namespace {

using Lines = std::vector<std::string>;

class UiEventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = AddCanvas();
    }
    // A target with both recorders.
    GameObject* AddCell(const char* name, Vector2 origin, RectTransform* parent = nullptr) {
        // Without a parent the cell goes directly on the canvas. Both recorders write to the same
        // journal, so press and drag events appear in their true relative order.
        GameObject* cell = AddImage(parent != nullptr ? parent : canvas, name, origin, {100, 100})->gameObject();
        cell->AddComponent<PressRecorder>(&journal);
        cell->AddComponent<DragRecorder>(&journal);
        return cell;
    }
    void Send(PointerPhase phase, Vector2 position) { scene->System<InputSystem>().Dispatch({phase, position}); }

    RectTransform* canvas = nullptr;
    PointerJournal journal;
};

// The wobble case strays by (6, 3), about 6.7 pixels, and stays a click. Past the threshold, the
// first move brings both BeginDrag and Drag, and the release no longer clicks even over the
// pressed cell. A release sends Up first, then Drop to whatever lies under the pointer, possibly
// the dragged cell itself, and EndDrag last.
TEST_F(UiEventSystemTest, EventOrderFollowsWhatTheContactDid) {
    struct Step {
        PointerPhase phase;
        Vector2 position;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Lines expected;
    };
    // A at (0, 0), B at (300, 0), both 100 wide; the drag threshold is 10 pixels.
    const Case cases[] = {
        {"click", {{PointerPhase::Down, {50, 50}}, {PointerPhase::Up, {50, 50}}},
         {"A.Down", "A.PotentialDrag", "A.Up", "A.Click"}},
        {"wobble under the threshold is still a click",
         {{PointerPhase::Down, {50, 50}}, {PointerPhase::Move, {55, 52}}, {PointerPhase::Up, {56, 53}}},
         {"A.Down", "A.PotentialDrag", "A.Up", "A.Click"}},
        {"released elsewhere: no click", {{PointerPhase::Down, {50, 50}}, {PointerPhase::Up, {700, 700}}},
         {"A.Down", "A.PotentialDrag", "A.Up"}},
        {"drag ending over another element",
         {{PointerPhase::Down, {50, 50}}, {PointerPhase::Move, {150, 50}}, {PointerPhase::Move, {350, 50}},
          {PointerPhase::Up, {350, 50}}},
         {"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up", "B.Drop", "A.EndDrag"}},
        {"press that becomes a drag and ends where it began",
         {{PointerPhase::Down, {50, 50}}, {PointerPhase::Move, {80, 50}}, {PointerPhase::Up, {50, 50}}},
         {"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Up", "A.Drop", "A.EndDrag"}},
        {"drag ending over nothing", {{PointerPhase::Down, {50, 50}}, {PointerPhase::Move, {700, 700}},
                                      {PointerPhase::Up, {700, 700}}},
         {"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Up", "A.EndDrag"}},
    };
    AddCell("A", {0, 0});
    AddCell("B", {300, 0});
    // The cells are shared by all cases. This works because every sequence ends with an Up and
    // Take empties the journal, so neither a held press nor old lines reach the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Step& step : c.steps) Send(step.phase, step.position);
        EXPECT_EQ(journal.Take(), c.expected);
    }
}

TEST_F(UiEventSystemTest, DropCarriesWhatWasDragged) {
    GameObject* source = AddCell("Source", {0, 0});
    auto* target = AddCell("Target", {300, 0})->GetComponent<DragRecorder>();
    // The drop is delivered to the target, but its data name the source as the dragged object and
    // keep the position where the press began.
    UiTestDriver::Drag(*scene, {50, 50}, {350, 50});
    EXPECT_EQ(target->lastDrop.pointerDrag.Get(), source);
    EXPECT_EQ(target->lastDrop.pressPosition, Vector2(50, 50));
    EXPECT_EQ(target->lastDrop.position, Vector2(350, 50));
}

TEST_F(UiEventSystemTest, EventsBubbleToTheNearestHandler) {
    GameObject* panel = AddCell("Panel", {0, 0});
    RectTransform* icon = AddImage(panel->GetComponent<RectTransform>(), "Icon", {10, 10}, {50, 50})->rectTransform();
    // The badge is topmost at (15, 15), and neither it nor the icon has a handler, so the events
    // climb two levels to the panel.
    AddImage(icon, "Badge", {0, 0}, {20, 20});
    UiTestDriver::Tap(*scene, {15, 15});
    EXPECT_EQ(journal.Take(), (Lines{"Panel.Down", "Panel.PotentialDrag", "Panel.Up", "Panel.Click"}));

    // A disabled handler does not count: the event goes further up.
    GameObject* inner = AddCell("Inner", {0, 0}, icon);
    // Only the press recorder is switched off. The search runs separately for each kind of event:
    // "Inner" still takes PotentialDrag through its drag recorder while the press and click go on
    // to the panel.
    inner->GetComponent<PressRecorder>()->SetEnabled(false);
    UiTestDriver::Tap(*scene, {15, 15});
    EXPECT_EQ(journal.Take(), (Lines{"Panel.Down", "Inner.PotentialDrag", "Panel.Up", "Panel.Click"}));
}

// The item handles presses but not drags, so the list above it becomes the drag's target. Once the
// drag begins, the item gets its Up early, before the first Drag, and no Click. The release at
// (50, 150) is above the 100 high item but within the 200 high list, which therefore also gets the
// Drop.
TEST_F(UiEventSystemTest, DraggingAParentReleasesTheChildsPress) {
    GameObject* list = AddImage(canvas, "List", {0, 0}, {600, 200})->gameObject();
    list->AddComponent<DragRecorder>(&journal);
    AddImage(list->GetComponent<RectTransform>(), "Item", {0, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<PressRecorder>(&journal);
    UiTestDriver::Drag(*scene, {50, 50}, {50, 150}, 2);
    EXPECT_EQ(journal.Take(), (Lines{"Item.Down", "List.PotentialDrag", "List.BeginDrag", "Item.Up", "List.Drag",
                                     "List.Drag", "List.Drop", "List.EndDrag"}));
}

TEST_F(UiEventSystemTest, QueuedPointersAreDispatchedAtTheNextFrame) {
    AddCell("A", {0, 0});
    Input::QueuePointer(PointerPhase::Down, {50, 50});
    // Queueing alone delivers nothing; the frame stepped next does.
    EXPECT_TRUE(journal.lines.empty());
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"A.Down", "A.PotentialDrag"}));
    EXPECT_TRUE(scene->System<EventSystem>().IsPointerOverUi(PointerInput::MOUSE_POINTER_ID));
    Input::QueuePointer(PointerPhase::Up, {50, 50});
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"A.Up", "A.Click"}));
}

class UiButtonTest : public UiEventSystemTest {
protected:
    Button* AddButton(const char* name, Vector2 origin) {
        Image* image = AddImage(canvas, name, origin, {200, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        // Captures the pointer to the name, not its characters, so the name has to outlive the
        // button. The string literals passed by the tests do.
        button->onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    Lines clicks;
};

TEST_F(UiButtonTest, ClickThroughTheDispatchRaisesOnClickOnce) {
    Button* play = AddButton("Play", {100, 100});
    AddButton("Settings", {400, 100});
    RectTransform* label = AddBox(play->GetComponent<RectTransform>(), "Label", {0, 0}, {200, 100});
    // A fully transparent image still takes the pointer. It covers the whole button, so the tap
    // lands on the label and has to climb to the Button.
    label->gameObject()->AddComponent<Image>()->color = Color::clear();

    EXPECT_TRUE(UiTestDriver::Tap(*play->GetComponent<RectTransform>()));
    EXPECT_EQ(clicks, (Lines{"Play"}));

    // Tap still returns true here: it reports that the pointer reached the button's rectangle, not
    // that a click was raised. The unchanged list of clicks shows the refusal.
    play->SetInteractable(false);
    EXPECT_TRUE(UiTestDriver::Tap(*play->GetComponent<RectTransform>()));
    // Made interactable again, so the next tap is held back by the disabled component alone.
    play->SetInteractable(true);
    play->SetEnabled(false);
    EXPECT_TRUE(UiTestDriver::Tap(*play->GetComponent<RectTransform>()));
    EXPECT_EQ(clicks, (Lines{"Play"}));
}

TEST_F(UiButtonTest, TapOnAButtonCoveredByAnotherElementPressesNothing) {
    Button* play = AddButton("Play", {100, 100});
    // The curtain is a later sibling and so lies on top. It is not a child of the button, so
    // nothing it receives climbs to "Play".
    AddImage(canvas, "Curtain", {0, 0}, {1000, 1000});
    EXPECT_FALSE(UiTestDriver::Tap(*play->GetComponent<RectTransform>()));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiButtonTest, TintShowsPressAndDisabledStatesWithoutTouchingTheColour) {
    Button* play = AddButton("Play", {100, 100});
    auto* image = play->GetComponent<Image>();
    image->color = Color(1, 0, 0, 1);
    StepFrames(1);
    EXPECT_EQ(image->tint(), play->colors().normalColor);

    Send(PointerPhase::Down, {150, 150});
    EXPECT_TRUE(play->IsPressed());
    EXPECT_EQ(image->tint(), play->colors().pressedColor);
    // The drawn colour is the image's colour times the tint: red 1 times 0.78, while green and
    // blue stay 0.
    EXPECT_EQ(image->drawColor(), Color(0.78f, 0, 0, 1));
    Send(PointerPhase::Up, {150, 150});
    EXPECT_EQ(image->tint(), play->colors().normalColor);

    play->SetInteractable(false);
    EXPECT_EQ(image->tint(), play->colors().disabledColor);
    // Every state went through the tint, so the colour set at the start is still there.
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Orvane::Platform
