/*
 * Queues raw key and pointer input and checks how it looks once a frame has run, both through the
 * Input queries and through a pan gesture. Queued input changes nothing until StepFrames, which
 * then handles the whole queue in order, so several events may fall into one frame. The gesture's
 * callback appends to a shared list that Take empties, which makes each comparison cover just the
 * changes since the one before. The last test adds a canvas with a button to show which presses
 * the interface keeps from the gesture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/UiFixture.h"
#include "platform/input/Input.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/ui/Button.h"

namespace Orvane::Platform {
namespace {

using State = PanGestureRecognizer::State;

// One line per state change of the gesture, with what it reported then.
struct GestureRecord {
    State state;
    Vector2 position, start, delta;
    bool operator==(const GestureRecord&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GestureRecord; without it a failed comparison would print raw bytes.
void PrintTo(const GestureRecord& r, std::ostream* out) {
    *out << "{state " << static_cast<int>(r.state) << ", at (" << r.position.x << ", " << r.position.y << "), start ("
         << r.start.x << ", " << r.start.y << "), delta (" << r.delta.x << ", " << r.delta.y << ")}";
}

class InputTest : public UiFixture {
protected:
    // With the default threshold of 0 the gesture begins on the press itself, which the tests that
    // press without moving rely on.
    PanGestureRecognizer* AddPan(float threshold = 0) {
        auto* pan = Create("Inputs")->AddComponent<PanGestureRecognizer>();
        pan->movementThreshold = threshold;
        pan->onStateChange.Add([this](PanGestureRecognizer& gesture) {
            records.push_back({gesture.state(), gesture.screenPosition(), gesture.startScreenPosition(),
                               gesture.deltaPosition()});
        });
        return pan;
    }
    std::vector<GestureRecord> Take() { return std::exchange(records, {}); }

    std::vector<GestureRecord> records;
};

TEST_F(InputTest, KeyDownLastsOneFrameAndKeyHoldsUntilReleased) {
    StepFrames(1);
    Input::QueueKey(KeyCode::G, true);
    // Still false, because the queued press waits for the next frame.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::H));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    Input::QueueKey(KeyCode::G, false);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::G));

    // Pressed and released between two frames: one frame of key down, never held.
    Input::QueueKey(KeyCode::G, true);
    Input::QueueKey(KeyCode::G, false);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
}

TEST_F(InputTest, PanReportsPositionsAndDeltasSinceThePreviousUpdate) {
    AddPan();
    Input::QueuePointer(PointerPhase::Down, {100, 200});
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Began, {100, 200}, {100, 200}, {0, 0}}}));
    Input::QueuePointer(PointerPhase::Move, {110, 230});
    Input::QueuePointer(PointerPhase::Move, {130, 260});
    StepFrames(1);
    // Two moves in one frame give a single Changed at the last position. Its delta runs from the
    // previous update, (130 - 100, 260 - 200) = (30, 60), not from the move in between.
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Changed, {130, 260}, {100, 200}, {30, 60}}}));
    StepFrames(1);
    // A frame without movement reports nothing, even though the contact is still down.
    EXPECT_TRUE(Take().empty());
    Input::QueuePointer(PointerPhase::Up, {150, 250});
    StepFrames(1);
    // A release at a new position first reports the movement, (150 - 130, 250 - 260) = (20, -10),
    // and then ends with a zero delta.
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Changed, {150, 250}, {100, 200}, {20, -10}},
                                                  {State::Ended, {150, 250}, {100, 200}, {0, 0}}}));
}

TEST_F(InputTest, PanFollowsTheFirstContactOnly) {
    PanGestureRecognizer* pan = AddPan();
    Input::QueuePointer(PointerPhase::Down, {100, 100}, 1);
    // The second contact goes through its whole life while the first is down; neither its moves
    // nor its release may touch the gesture that contact 1 started.
    Input::QueuePointer(PointerPhase::Down, {500, 500}, 2);
    Input::QueuePointer(PointerPhase::Move, {600, 600}, 2);
    Input::QueuePointer(PointerPhase::Up, {600, 600}, 2);
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Began, {100, 100}, {100, 100}, {0, 0}}}));
    EXPECT_TRUE(pan->IsActive());
}

TEST_F(InputTest, PanWithAThresholdBeginsOnceTheContactHasTravelled) {
    AddPan(50);
    Input::QueuePointer(PointerPhase::Down, {100, 100});
    Input::QueuePointer(PointerPhase::Move, {130, 100});
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
    Input::QueuePointer(PointerPhase::Move, {160, 100});
    StepFrames(1);
    // After the first frame the contact had travelled 30, short of 50; now it has travelled 60.
    // The start stays at the press, but the delta counts from the previous update: 160 - 130 = 30,
    // not 60.
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Began, {160, 100}, {100, 100}, {30, 0}}}));
}

TEST_F(InputTest, DisablingAPanInProgressCancelsIt) {
    PanGestureRecognizer* pan = AddPan();
    Input::QueuePointer(PointerPhase::Down, {100, 100});
    StepFrames(1);
    Take();
    pan->SetEnabled(false);
    // Cancelled is raised from within SetEnabled, with no frame in between, so listeners can tidy
    // up at once. The release queued afterwards must not add an Ended.
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Cancelled, {100, 100}, {100, 100}, {0, 0}}}));
    Input::QueuePointer(PointerPhase::Up, {100, 100});
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, PanGetsOnlyWhatTheUserInterfaceDoesNotTake) {
    AddPan();
    RectTransform* canvas = AddCanvas();
    auto* button = AddImage(canvas, "Play", {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });

    // A press on the button stays with the interface even when it moves off it.
    Input::QueuePointer(PointerPhase::Down, {100, 100});
    Input::QueuePointer(PointerPhase::Up, {100, 100});
    Input::QueuePointer(PointerPhase::Down, {100, 100});
    Input::QueuePointer(PointerPhase::Move, {600, 600});
    Input::QueuePointer(PointerPhase::Up, {600, 600});
    StepFrames(1);
    // Just the first press counts as a click, as it was released on the button. The second was
    // released at (600, 600), yet the gesture saw none of it, since the press decides who owns the
    // contact.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Take().empty());

    // One outside every raycast target is the gesture's, even when it ends over the button.
    Input::QueuePointer(PointerPhase::Down, {600, 600});
    Input::QueuePointer(PointerPhase::Move, {100, 100});
    Input::QueuePointer(PointerPhase::Up, {100, 100});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // The jump from 600 to 100 on both axes gives the delta of -500, and the release over the
    // button does not click it.
    EXPECT_EQ(Take(), (std::vector<GestureRecord>{{State::Began, {600, 600}, {600, 600}, {0, 0}},
                                                  {State::Changed, {100, 100}, {600, 600}, {-500, -500}},
                                                  {State::Ended, {100, 100}, {600, 600}, {0, 0}}}));
}

}  // namespace
}  // namespace Orvane::Platform
