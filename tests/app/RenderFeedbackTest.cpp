/*
 * Plays short scenes and judges the drawn frames by their pixels, next to the state of the objects
 * behind them. A typical test reads a baseline, causes an event such as a throw or a hit, steps
 * the time into the effect, takes a Frame and counts pixels of a colour class in a region. World
 * points and interface rectangles are both turned into fractions of the frame from its top left
 * corner, so one Share call serves either. Since effects pass quickly, the steps between event and
 * picture matter as much as the thresholds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/HitFlash.h"
#include "core/ScreenAnchor.h"
#include "dice/Hand.h"
#include "dice/ResultLabels.h"
#include "dice/TutoFinger.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "RenderGameFixture.h"
#include "services/I18nManager.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;
using Platform::Vector3;
using Pixel = RenderPicture::Pixel;

// What a person reads off the arena while playing: the dice results, the sides' colours, hits and deaths, the
// tutorial's hand and the player's marker, drawn as the game draws them at a quarter of the reference size.
class RenderFeedbackTest : public RenderGameFixture {
protected:
    // Turns the services on, because the tests compare label texts with the words looked up for
    // their keys.
    RenderFeedbackTest() : RenderGameFixture(true) {}

    static Pixel PixelOf(const Platform::Color& color) {
        // The cast cuts off the fraction, so a component of 0.5 gives 127. Comparisons with drawn
        // pixels therefore allow a distance and do not ask for equality.
        return {static_cast<int>(255 * color.r), static_cast<int>(255 * color.g), static_cast<int>(255 * color.b)};
    }
    // The smallest channel decides, so a strong yellow such as (255, 255, 0) is not bright, while
    // white and very pale tints are.
    static bool Bright(const Pixel& p) { return std::min({p.r, p.g, p.b}) > 200; }
    // White or light grey, not the pale squares of the floor.
    static bool Whitish(const Pixel& p) {
        // The spread between channels separates grey from tint: (230, 225, 215) spreads by 15 and
        // passes, (250, 240, 210) spreads by 40 and does not.
        return Bright(p) && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 25;
    }
    // Bluish and Reddish exclude each other, since one needs blue well above red and the other red
    // well above blue. A pixel may well be neither.
    static bool Bluish(const Pixel& p) { return p.b > p.r + 40 && p.b > p.g; }
    static bool Reddish(const Pixel& p) { return p.r > p.g + 60 && p.r > p.b + 60; }

    // The part of the monster's model with this name.
    static Platform::MeshRenderer* PartOf(const Monster& monster, const std::string& name) {
        for (auto* renderer : monster.gameObject()->GetComponentsInChildren<Platform::MeshRenderer>())
            if (renderer->gameObject()->name() == name) return renderer;
        return nullptr;
    }
    // How many pixels of the square of `radius` pixels around a world point pass `test`.
    template <class Test>
    static int CountAround(const RenderPicture& picture, const Vector3& world, int radius, Test test) {
        // Share returns a fraction, so it is scaled back to a count. Radius 3 covers 6 × 6 = 36
        // pixels, and a share of 0.5 gives 18; the added 0.5 rounds to the nearest whole, so float
        // error does not lose a pixel. Thresholds in the tests must be read against this area.
        const Vector2 at = InFrame(world);
        const float dx = static_cast<float>(radius) / WIDTH, dy = static_cast<float>(radius) / HEIGHT;
        const float share = picture.Share(at.x - dx, at.x + dx, at.y - dy, at.y + dy, test);
        return static_cast<int>(share * static_cast<float>((2 * radius) * (2 * radius)) + 0.5f);
    }
    // Presses the held die of `hand`, drags a quarter of the screen up and lets go, as a person throws.
    void Throw(const Hand& hand) {
        ASSERT_GE(TimeUntil([&] { return hand.DiceHeld() != nullptr; }, 3), 0) << "a die in hand";
        const Vector3 touch = OnScreen(hand.DiceHeld()->transform()->position());
        Input::QueuePointer(PointerPhase::Down, {touch.x, touch.y});
        StepFrames(1);
        // Five moves of 0.05 of the height, 33.6 pixels each, add up to the 168 pixels at which
        // the finger is lifted, so the release adds no movement. A frame after each event lets the
        // game see the drag grow instead of a single jump.
        for (int step = 1; step <= 5; ++step) {
            Input::QueuePointer(PointerPhase::Move, {touch.x, touch.y + 0.05f * HEIGHT * static_cast<float>(step)});
            StepFrames(1);
        }
        Input::QueuePointer(PointerPhase::Up, {touch.x, touch.y + 0.25f * HEIGHT});
        StepFrames(1);
    }
};

TEST_F(RenderFeedbackTest, AThrownMonsterDieShowsTheMonstersIconAndNameInThePlayersColourWhereItLiesForASecond) {
    ResultLabels* labels = ResultLabels::Current();
    ASSERT_NE(labels, nullptr);
    Throw(*character->LeftHand());
    // The opponent throws too: the player's result is the one on the player's colour.
    const auto playerSlot = [&]() -> const ResultLabels::Slot* {
        for (const ResultLabels::Slot& slot : labels->slots())
            if (slot.anchor->gameObject()->activeSelf() && slot.band->color.r == character->Color().r &&
                slot.band->color.b == character->Color().b)
                return &slot;
        return nullptr;
    };
    ASSERT_GE(TimeUntil([&] { return playerSlot() != nullptr; }, 8), 0) << "the die settled and its result shows";
    // Kept as a reference because playerSlot finds active slots alone: once the label has gone it
    // would return null, and the last check needs this very slot.
    const ResultLabels::Slot& slot = *playerSlot();
    // Steps past the pop, so that the band is measured and drawn at its settled size.
    StepSeconds(ResultLabels::POP_SECONDS + 0.05f);

    // The monster summoned where the label points.
    const Monster* summoned = nullptr;
    // The player may own several monsters by now, so the one nearest to the label's world point is
    // taken. The distance check further down then makes sure that nearest also means near.
    for (const Monster* monster : scene->FindObjectsOfType<Monster>())
        if (monster->Owner() == character &&
            (summoned == nullptr || (monster->transform()->position() - slot.anchor->worldPoint).magnitude() <
                                        (summoned->transform()->position() - slot.anchor->worldPoint).magnitude()))
            summoned = monster;
    ASSERT_NE(summoned, nullptr);
    const Platform::Sprite* icon = summoned->monsterCustomization.spriteMonster.Get();
    const std::string key = ResultLabels::KeyOf(ResultLabels::MONSTER_PREFIX, *icon);
    EXPECT_EQ(slot.icon->sprite(), icon) << "the monster's own icon";
    EXPECT_EQ(slot.word->text(), GameShell::I18nManager::Lookup(key));
    EXPECT_NE(slot.word->text(), key) << "an English name for every monster";
    EXPECT_LT((slot.anchor->worldPoint - summoned->transform()->position()).magnitude(), 1.5f);

    const RenderPicture picture = Frame();
    Keep(picture, "result-label");
    const Platform::Rect band = RectInFrame(*slot.anchor->GetComponent<Platform::RectTransform>());
    const Pixel colour = PixelOf(character->Color());
    EXPECT_GT(band.width, 0.2f) << "a label a person can read: a fifth of the screen wide";
    // Part of the band is covered by the icon and the name, and drawn colours differ slightly from
    // the exact one. Hence a distance of up to 30 counts as a match, and three tenths of the area
    // are enough.
    EXPECT_GT(picture.Share(band.x, band.x + band.width, band.y, band.y + band.height,
                            [&](const Pixel& p) { return p.DistanceTo(colour) <= 30; }),
              0.3f)
        << "on a band of the player's colour";
    EXPECT_GT(picture.Share(band.x, band.x + band.width, band.y, band.y + band.height, Bright), 0.03f)
        << "with the white name and the icon on it";

    // The pop has already been waited out above, so reading time and fade together bring the label
    // past its end.
    StepSeconds(ResultLabels::READ_SECONDS + ResultLabels::FADE_SECONDS);
    EXPECT_FALSE(slot.anchor->gameObject()->activeSelf()) << "gone after about a second";
}

TEST_F(RenderFeedbackTest, EachSidesMonstersWearItsColourAndAHitMonsterFlashesWhiteForAMoment) {
    Monster* ours = Summon("Goblin", {-3, 0, 0}, character);
    Monster* theirs = Summon("Goblin", {3, 0, 4}, opponent);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    StepFrames(2);
    const RenderPicture dressed = Frame();
    Keep(dressed, "sides");
    struct Side {
        const char* name;
        const Monster* monster;
        bool (*own)(const Pixel&);
        bool (*other)(const Pixel&);
    };
    // The unary plus turns each function name into the plain pointer that Side stores. Every side
    // is tested against its own colour and the other's, so swapped colours fail twice.
    for (const Side& side : {Side{"ours", ours, +Bluish, +Reddish}, Side{"theirs", theirs, +Reddish, +Bluish}}) {
        SCOPED_TRACE(side.name);
        const Platform::MeshRenderer* cap = PartOf(*side.monster, "Cap");
        ASSERT_NE(cap, nullptr);
        // Radius 2 looks at 16 pixels around the cap. Three of them in the side's colour are
        // enough for so small a part, but not one may show the other colour.
        EXPECT_GE(CountAround(dressed, cap->transform()->position(), 2, side.own), 3) << "a cap in its side's colour";
        EXPECT_EQ(CountAround(dressed, cap->transform()->position(), 2, side.other), 0);
    }
    const Monster* another = Summon("Goblin", {-5, 0, 0}, character);
    // Materials are compared by pointer, so equal looks in separate copies would fail. No frame
    // passes after the summoning, so the dress has to be in place as soon as the owner is set.
    EXPECT_EQ(PartOf(*ours, "Cap")->sharedMaterial(), PartOf(*another, "Cap")->sharedMaterial())
        << "one material for a side's dress, whatever the number of monsters";

    const Vector3 body = PartOf(*theirs, "Body")->transform()->position();
    // The body may show bright pixels of its own, so the flash is measured as a gain over this
    // count: 12 more of 36 pixels, a third of the square.
    const int brightBefore = CountAround(dressed, body, 3, Bright);
    // One point of damage has to leave the monster alive, because its flash and its material are
    // read again below.
    theirs->TakeDamage(1);
    StepFrames(1);
    const RenderPicture hit = Frame();
    Keep(hit, "hit-flash");
    EXPECT_GE(CountAround(hit, body, 3, Bright), brightBefore + 12) << "the body flashes white";
    EXPECT_LT(CountAround(hit, PartOf(*ours, "Body")->transform()->position(), 3, Bright), 12)
        << "only the monster hit";
    StepSeconds(HitFlash::FLASH_SECONDS + 0.3f);
    EXPECT_FALSE(theirs->GetComponent<HitFlash>()->IsFlashing());
    // The other goblin was never hit, so its body still has the untouched material to compare
    // with.
    EXPECT_EQ(PartOf(*theirs, "Body")->sharedMaterial(), PartOf(*ours, "Body")->sharedMaterial())
        << "back to the body's own material";
}

TEST_F(RenderFeedbackTest, ADyingMonsterBurstsIntoAPuffSeveralTimesItsSize) {
    Monster* theirs = Summon("Goblin", {3, 0, 4}, opponent);
    ASSERT_NE(theirs, nullptr);
    StepFrames(2);
    // The place is stored before the blow, so nothing below has to ask the dead monster for it.
    const Vector3 at = theirs->transform()->position() + Vector3{0, 0.8f, 0};
    // Radius 30 covers 60 × 60 = 3600 pixels. The 400 more that are asked for exceed the roughly
    // 375 of the whole goblin, so a monster merely turning white could not reach them.
    const int before = CountAround(Frame(), at, 30, Whitish);
    theirs->TakeDamage(theirs->hp);
    // The picture has to fall within the burst: much later the puff may have faded, much earlier
    // it may still be small.
    StepSeconds(0.35f);
    const RenderPicture death = Frame();
    Keep(death, "death");
    const int after = CountAround(death, at, 30, Whitish);
    // The goblin itself covers about 15 × 25 pixels at this size.
    EXPECT_GT(after, before + 400) << "a burst much larger than the monster";
}

TEST_F(RenderFeedbackTest, AHitOnTheCharacterFlashesItAndShakesTheCameraWhichComesBackToRestOtherDicersOnlyFlash) {
    Platform::Transform* camera = NQBehaviour::CAM->nqCamera->transform();
    // Taken before the hit, as the shake moves this same transform and its resting place could not
    // be read afterwards.
    const Vector3 rest = camera->position();
    const Vector3 body = character->transform()->position() + Vector3{0, 0.9f, 0};
    StepFrames(1);
    const int brightBefore = CountAround(Frame(), body, 3, Bright);
    character->TakeDamage(1);
    StepFrames(1);
    const RenderPicture hit = Frame();
    Keep(hit, "character-hit");
    EXPECT_GE(CountAround(hit, body, 3, Bright), brightBefore + 12) << "the character flashes white";
    EXPECT_TRUE(Platform::Tweens::IsTweening(camera)) << "the camera shakes";
    // Long enough for the shake to end. The loop below depends on this too: a tween still running
    // on the camera would look as if the other dicers had shaken it.
    StepSeconds(0.5f);
    EXPECT_LT((camera->position() - rest).magnitude(), 1e-4f) << "and rests where it was";

    // The opponent (made anew with each level from its template) and the decoy, struck over and over, only flash.
    for (Dicer* other : {static_cast<Dicer*>(opponent), character->_dummy.Get()}) {
        SCOPED_TRACE(other->gameObject()->name());
        other->TakeDamage(1);
        // Both checks follow the damage without a frame between them, so the flash must start
        // within TakeDamage itself.
        EXPECT_TRUE(other->GetComponent<HitFlash>()->IsFlashing());
        EXPECT_FALSE(Platform::Tweens::IsTweening(camera));
    }
}

TEST_F(RenderFeedbackTest, TheFirstLevelsTutorialDrawsAPointingHandWithTheWordsOfTheGesture) {
    const TutoFinger* finger = scene->FindObjectOfType<TutoFinger>();
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(finger->gameObject()->activeInHierarchy()) << "shown on the first level";
    StepSeconds(0.5f);
    const RenderPicture picture = Frame();
    Keep(picture, "tutorial");
    const Vector3 tip = finger->transform()->position();
    // The finger's position is already in screen pixels, with no camera projection needed.
    // Dividing by the frame's size and flipping the height gives the same top-left fractions as
    // InFrame.
    const Vector2 at{tip.x / WIDTH, 1 - tip.y / HEIGHT};
    // Asks for a pale but warm tone: (250, 230, 205) passes, while pure white fails because its
    // red does not exceed its blue by more than 10.
    const auto skin = [](const Pixel& p) { return p.r > 235 && p.g > 220 && p.b > 195 && p.r > p.b + 10; };
    const auto ink = [](const Pixel& p) { return std::max({p.r, p.g, p.b}) < 60; };
    // The hand hangs below its fingertip: skin inside a dark outline.
    EXPECT_GT(picture.Share(at.x - 0.06f, at.x + 0.08f, at.y, at.y + 0.1f, skin), 0.2f);
    // The region is 0.14 of the width by 0.1 of the height, about 44 × 67 pixels, reaching down
    // from the fingertip. A thin outline fills little of it, so its threshold is far lower than
    // the one for skin.
    EXPECT_GT(picture.Share(at.x - 0.06f, at.x + 0.08f, at.y, at.y + 0.1f, ink), 0.008f);
    EXPECT_LT(picture.Share(at.x - 0.06f, at.x + 0.08f, at.y, at.y + 0.1f, skin), 0.7f) << "a shape, not a disc";
    const Platform::Text* words = nullptr;
    for (const Platform::Text* text : finger->gameObject()->GetComponentsInChildren<Platform::Text>())
        words = text;
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), GameShell::I18nManager::Lookup("TUTO_DRAG"));
    EXPECT_NE(words->text(), "TUTO_DRAG");
    const Platform::Rect band = RectInFrame(*words->GetComponent<Platform::RectTransform>());
    // Heights grow downwards in these fractions, so y plus height is the lower edge of the band.
    // The 0.01 lets it reach about 7 pixels below the tip.
    EXPECT_LT(band.y + band.height, at.y + 0.01f) << "the words above the fingertip";
    EXPECT_GT(picture.Share(band.x, band.x + band.width, band.y, band.y + band.height, Bright), 0.04f)
        << "white words on their band";
}

TEST_F(RenderFeedbackTest, ThePlayersOwnCharacterWearsAMarkerInThePlayersColourOverItsHead) {
    // Finds the marker by what it follows and not by name, since the result labels have screen
    // anchors as well.
    const ScreenAnchor* marker = nullptr;
    for (const ScreenAnchor* anchor : scene->FindObjectsOfType<ScreenAnchor>())
        if (anchor->target.Get() == character->transform()) marker = anchor;
    ASSERT_NE(marker, nullptr) << "something follows the character";
    StepFrames(1);
    const RenderPicture picture = Frame();
    Keep(picture, "player-marker");
    // The visible band is the anchor's first child, so a change in the order of the marker's
    // children would make this measure something else.
    const Platform::Rect band = RectInFrame(*marker->transform()->GetChild(0)->GetComponent<Platform::RectTransform>());
    const Vector2 head = InFrame(character->transform()->position() + Vector3{0, 1.8f, 0});
    EXPECT_LT(band.y + band.height, head.y) << "over the character";
    // The centres may lie up to 0.02 of the width apart, about 6 of 312 pixels.
    EXPECT_LT(std::abs(band.x + band.width / 2 - head.x), 0.02f);
    const Pixel colour = PixelOf(character->Color());
    EXPECT_GT(picture.Share(band.x, band.x + band.width, band.y, band.y + band.height,
                            [&](const Pixel& p) { return p.DistanceTo(colour) <= 30; }),
              0.3f);
    EXPECT_GT(picture.Share(band.x, band.x + band.width, band.y, band.y + band.height, Bright), 0.05f) << "YOU";
}

}  // namespace
}  // namespace Orvane::Testing
