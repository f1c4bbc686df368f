/*
 * Checks the hit point bar shown over a monster: its fill, its markers, its colour, its shield
 * overlay and when it is hidden or frozen. Each test has the combat fixture make a monster, puts a
 * bar over it (the template test uses the bar the monster already carries), changes the monster
 * and steps frames before reading the bar. The expected marker count follows from the maximum hit
 * points, while the fill follows from current over maximum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CombatFixture.h"
#include "combat/HpBar.h"
#include "content/HpBarBuilder.h"
#include "content/MonsterBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace Orvane::Testing {
namespace {

class HpBarTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
    }

    // The white passed here is only a starting colour: once a frame has run, the fill is expected
    // to carry the colour of the monster's owner.
    HpBar* BarOver(Monster* monster) {
        return Content::HpBarBuilder::Attach(*monster->gameObject(), 2, 1, monster, Platform::Color::white());
    }

    // Markers drawn (not of zero size), and whether the last one is the zero-sized one.
    static int DrawnMarkers(const HpBar& bar) {
        int drawn = 0;
        // Empty entries are skipped, and the closing marker drops out because its scale is zero,
        // so a bar of three markers counts two.
        for (const auto& marker : bar.steps())
            if (marker && marker->transform()->localScale().x > 0) ++drawn;
        return drawn;
    }
    static bool LastIsZeroSized(const HpBar& bar) {
        return !bar.steps().empty() && bar.steps().back()->transform()->localScale() == Platform::Vector3::zero();
    }
};

TEST_F(HpBarTest, FillAndMarkersFollowTheHitPoints) {
    // The marker count is the maximum divided by the step, rounded up: 4.5 at one per marker gives
    // 5, 14 at two gives 7, 80 at ten gives 8, 240 at twenty gives 12.
    const struct {
        float maxHp, hp;
        float fill;
        size_t markers;
    } cases[] = {
        {3, 2, 2.0f / 3, 3},  // one marker per hit point, the last at the bar's end of zero size
        {4.5f, 4.5f, 1, 5},
        {1, 1, 1, 1},
        {12, 6, 0.5f, 12},
        // Past twelve steps each marker stands for a round number of hit points: 2, then 10, 20, 100.
        {14, 7, 0.5f, 7},
        {80, 20, 0.25f, 8},
        {240, 240, 1, 12},
        {1000, 100, 0.1f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxHp);
        Monster* monster = MakeMonster(opponent, {}, {c.maxHp});
        // Lowered only after MakeMonster, which has already fixed the maximum from the first
        // value. Setting 2 beforehand would give a full bar of two instead of two thirds of three.
        monster->hp = c.hp;
        HpBar* bar = BarOver(monster);
        StepFrames(1);
        EXPECT_NEAR(bar->fillBar()->fillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(bar->steps().size(), c.markers);
        EXPECT_TRUE(LastIsZeroSized(*bar));
        EXPECT_EQ(DrawnMarkers(*bar), static_cast<int>(c.markers) - 1);
    }
}

TEST_F(HpBarTest, AMonsterFromItsTemplateShowsAMarkerPerHitPointInItsOwnersColour) {
    // Registers the monsters only when the load finds nothing, so the test works whether or not
    // something registered them before it.
    if (Platform::Resources::Load<Monster>("Monsters/Goblin") == nullptr) Content::MonsterBuilder::RegisterAll();
    const Monster* original = Platform::Resources::Load<Monster>("Monsters/Goblin");
    ASSERT_NE(original, nullptr);
    opponent->SetColor({0.9f, 0.3f, 0.3f, 1});
    Monster* monster = Platform::Instantiate(*original, {0, 0, 0}, {});
    monster->SetOwner(opponent);
    StepFrames(2);
    const HpBar* bar = monster->gameObject()->GetComponentInChildren<HpBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->damageable(), monster);
    // The template's hit points are content that may change, so the expected count is computed
    // from them rather than written down.
    EXPECT_EQ(bar->steps().size(),
              static_cast<size_t>(std::ceil(monster->maxHp() / HpBar::HitPointsPerStep(monster->maxHp()))));
    // Without this, a template with no hit points would pass the comparison above as zero equal to
    // zero.
    EXPECT_FALSE(bar->steps().empty());
    EXPECT_EQ(bar->fillBar()->color, opponent->Color());
}

// A maximum of zero gives an empty list, without even the zero-sized marker that closes other
// bars.
TEST_F(HpBarTest, ADamageableWithoutHitPointsGetsNoMarkers) {
    Monster* monster = MakeMonster(opponent, {}, {0});
    HpBar* bar = BarOver(monster);
    StepFrames(2);
    EXPECT_TRUE(bar->steps().empty());
}

TEST_F(HpBarTest, AGrowRebuildsTheMarkersAndKeepsTheFraction) {
    Monster* monster = MakeMonster(character, {}, {3});
    monster->hp = 2;
    HpBar* bar = BarOver(monster);
    StepFrames(1);
    monster->Grow();
    StepFrames(1);
    // Five markers at one hit point each mean the grown maximum lies above 4 and is at most 5. The
    // unchanged fill of two thirds shows that the current hit points grew by the same factor.
    EXPECT_EQ(bar->steps().size(), 5u);
    EXPECT_TRUE(LastIsZeroSized(*bar));
    EXPECT_NEAR(bar->fillBar()->fillAmount(), 2.0f / 3, 1e-5f);
    // Long enough for the growth to run out, after which the bar must be rebuilt a second time,
    // back to three markers.
    StepSeconds(5.1f);
    EXPECT_EQ(bar->steps().size(), 3u);
    EXPECT_NEAR(bar->fillBar()->fillAmount(), 2.0f / 3, 1e-4f);
}

TEST_F(HpBarTest, TheFillTakesTheOwnersColour) {
    opponent->SetColor({0.9f, 0.2f, 0.1f, 0.8f});
    HpBar* bar = BarOver(MakeMonster(opponent, {}));
    StepFrames(1);
    EXPECT_EQ(bar->fillBar()->color, (Platform::Color{0.9f, 0.2f, 0.1f, 0.8f}));
}

TEST_F(HpBarTest, TheShieldOverlayShowsExactlyWhileShielded) {
    Monster* monster = MakeMonster(character, {});
    HpBar* bar = BarOver(monster);
    StepFrames(1);
    EXPECT_FALSE(bar->shieldOverlay->activeSelf());
    monster->Shield();
    StepFrames(1);
    EXPECT_TRUE(bar->shieldOverlay->activeSelf());
    StepSeconds(2.1f);
    EXPECT_FALSE(bar->shieldOverlay->activeSelf());
}

TEST_F(HpBarTest, IdleHidesTheBar) {
    Monster* monster = MakeMonster(opponent, {});
    HpBar* bar = BarOver(monster);
    StepFrames(1);
    monster->SetIdle();
    // No frame is stepped after SetIdle, so the bar has to be hidden by the call itself and not by
    // a later update.
    EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
}

TEST_F(HpBarTest, NothingIsUpdatedWhileAnAdvertisementShows) {
    Monster* monster = MakeMonster(opponent, {}, {4});
    HpBar* bar = BarOver(monster);
    StepFrames(1);
    ShowAdvertisement();
    // The monster itself still changes under the advertisement, to 2 of 6 hit points; only the bar
    // stands still at 1 and four markers. The first frame after closing must catch up with both
    // changes at once.
    monster->TakeDamage(2);
    monster->SetMaxHp(6);
    StepFrames(3);
    EXPECT_FLOAT_EQ(bar->fillBar()->fillAmount(), 1);
    EXPECT_EQ(bar->steps().size(), 4u);
    CloseAdvertisement();
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar->fillBar()->fillAmount(), 2.0f / 6);
    EXPECT_EQ(bar->steps().size(), 6u);
}

}  // namespace
}  // namespace Orvane::Testing
