/*
 * Checks how two meters draw their values: the mana meter's fill and label for given counts, and
 * the power meter's swing, restart and freeze over stepped frames. The power meter tests build
 * their scene through AddPowerMeter, which leaves the panel and the fill image in the fixture for
 * the test to read. The power meter is also reached through a static instance, which TearDown
 * resets so that one test's meter is not seen by the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dice/ManaMeter.h"
#include "dice/PowerMeter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

class PlayerMetersTest : public GameSceneFixture {
protected:
    void TearDown() override {
        GameSceneFixture::TearDown();
        PowerMeter::ResetInstance();
    }

    // A power meter whose fill image sits two levels below the panel it shakes.
    PowerMeter* AddPowerMeter() {
        panel = Create("Panel");
        panel->transform()->SetPosition({10, 20, 0});
        GameObject* frame = Create("Frame", panel->transform());
        fill = Create("Fill", frame->transform())->AddComponent<Platform::Image>();
        GameObject* object = Create("PowerMeter");
        // The object stays inactive until the fill image is set, so that the meter is first
        // enabled with an image it can empty.
        object->SetActive(false);
        auto* meter = object->AddComponent<PowerMeter>();
        meter->SetFillImg(fill);
        object->SetActive(true);
        return meter;
    }

    GameObject* panel = nullptr;
    Platform::Image* fill = nullptr;
};

TEST_F(PlayerMetersTest, ManaMeterShowsTheShareUsedAndTheCount) {
    GameObject* object = Create("ManaMeter");
    auto* image = Create("Fill", object->transform())->AddComponent<Platform::Image>();
    auto* label = Create("Text", object->transform())->AddComponent<Platform::Text>();
    auto* meter = object->AddComponent<ManaMeter>();
    meter->SetFill(image);
    meter->SetText(label);
    struct Case {
        int mana, manaMax;
        float fill;
        const char* text;
    };
    // The fill is mana over manaMax: 2 of 5 gives 0.4 and 3 of 12 gives 0.25. With a maximum of 0
    // the fill must be 0, not the NaN of 0/0.
    const Case cases[] = {
        {0, 5, 0, "0/5"},
        {2, 5, 0.4f, "2/5"},
        {5, 5, 1, "5/5"},
        {3, 12, 0.25f, "3/12"},
        {0, 0, 0, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        meter->UpdateMeter(c.mana, c.manaMax);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST_F(PlayerMetersTest, PowerMeterOscillatesBetweenEmptyAndFull) {
    PowerMeter* meter = AddPowerMeter();
    ASSERT_EQ(PowerMeter::Instance(), meter);
    EXPECT_EQ(fill->fillAmount(), 0) << "enabling starts it empty";
    // Each starts at the opposite end of the range, so the first samples replace them.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        StepFrames(1);
        EXPECT_EQ(meter->GetPowerMultiplier(), fill->fillAmount());
        lowest = std::min(lowest, fill->fillAmount());
        highest = std::max(highest, fill->fillAmount());
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.5f) << "it keeps going back and forth";

    meter->gameObject()->SetActive(false);
    meter->gameObject()->SetActive(true);
    EXPECT_EQ(fill->fillAmount(), 0) << "re-enabling starts it over";
}

TEST_F(PlayerMetersTest, FreezingHoldsTheFillForItsTimeAndShakesThePanel) {
    PowerMeter* meter = AddPowerMeter();
    StepSeconds(0.3f);
    // Read before the freeze, since the shake moves the panel.
    const Vector3 rest = panel->transform()->position();
    meter->FreezeMeter(0.5f);
    const float held = fill->fillAmount();
    StepSeconds(0.1f);
    EXPECT_NE(panel->transform()->position(), rest) << "shaking";
    // Now 0.4 s into a freeze of 0.5 s: the shake is over but the fill still holds. The last step
    // reaches 0.7 s, past the freeze.
    StepSeconds(0.3f);
    EXPECT_EQ(fill->fillAmount(), held);
    EXPECT_NEAR((panel->transform()->position() - rest).magnitude(), 0, 1e-3f) << "the shake ends where it began";
    StepSeconds(0.3f);
    EXPECT_NE(fill->fillAmount(), held) << "running again";
}

}  // namespace
}  // namespace Orvane::Testing
