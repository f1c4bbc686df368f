#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/BuffCatalog.h"
#include "content/MonsterBuilder.h"
#include "customization/CustomizeBuff.h"
#include "customization/CustomizeMonster.h"
#include "customization/MainMenusFixture.h"
#include "customization/MenuCustomize.h"
#include "progression/FeaturesUnlock.h"
#include "progression/LockedIcon.h"

namespace Orvane::Testing {
namespace {

// The shipped unlock steps, as the main scene reads them.
class UnlockStepsContentTest : public MainMenusFixture {};

TEST_F(UnlockStepsContentTest, EightStepsOrMoreOverTwentyLevelsANewMonsterWithinThreeWinsAndEveryItemReachable) {
    Launch();
    const FeaturesUnlock* unlock = game->FeaturesUnlock();
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(log.Contains("left out"));
    int withinTwenty = 0, firstMonsterLevel = 0;
    std::set<const DragDrop*> guarded;
    for (const UnlockData& step : unlock->_lockedFeatures) {
        if (step.level <= 20) ++withinTwenty;
        EXPECT_NE(step.sprite.Get(), nullptr) << "step " << step.level << " has its picture";
        for (const auto& feature : step.features) {
            const auto* icon = feature->GetComponent<LockedIcon>();
            ASSERT_NE(icon, nullptr);
            guarded.insert(icon->dd.Get());
            if (icon->dd->type() == DDType::Monster && firstMonsterLevel == 0) firstMonsterLevel = step.level;
        }
    }
    EXPECT_GE(withinTwenty, 8);
    // The unlock level after the third win of a fresh game is 4.
    EXPECT_GT(firstMonsterLevel, 0);
    EXPECT_LE(firstMonsterLevel, 4);
    EXPECT_EQ(guarded.size(), [&] {
        size_t features = 0;
        for (const UnlockData& step : unlock->_lockedFeatures) features += step.features.size();
        return features;
    }()) << "no item is handed out twice";

    // The dice of a fresh game throw only what the player owns: a step never hands out what was already thrown.
    const auto expectFacesOwned = [](const auto& panel, auto cellOf) {
        for (int face = 0; face < panel.NbFaces(); ++face) {
            Platform::Sprite* sprite = panel.GetFaceSprite(face);
            const DragDrop* cell = cellOf(sprite);
            ASSERT_NE(cell, nullptr) << sprite->name();
            EXPECT_FALSE(cell->GetDDV()->IsLocked()) << "starting face " << face << " shows " << sprite->name();
        }
    };
    expectFacesOwned(*game->menuCustomize->MonsterPanel(), &CustomizeMonster::CellOf);
    expectFacesOwned(*game->menuCustomize->BuffPanel(), &CustomizeBuff::CellOf);

    // Every item of both inventories is free from the start or handed out by a step.
    int items = 0;
    for (const DragDrop* cell : scene->FindObjectsOfType<DragDrop>(true)) {
        if (cell->GetDDV() == nullptr) continue;
        ++items;
        EXPECT_TRUE(guarded.count(cell) != 0 || !cell->GetDDV()->IsLocked()) << cell->gameObject()->name();
    }
    EXPECT_GT(items, 10);
    Store("UNLOCKLEVEL", 20);
    Restart();
    for (const DragDrop* cell : scene->FindObjectsOfType<DragDrop>(true)) {
        if (cell->GetDDV() != nullptr) {
            EXPECT_FALSE(cell->GetDDV()->IsLocked()) << cell->gameObject()->name();
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
