/*
 * Lets the customizing bot change the dice of a freshly built main scene and checks what it leaves
 * behind. The faces of both panels are copied first, three sessions run with a callback that
 * advances one frame at a time, and then the panels, menus and held die are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CustomizeBot.h"
#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "dice/Character.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

// The bot at the home screen of the main scene, customizing through taps and drags.
class CustomizeBotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        game = NQBehaviour::GAME.Get();
    }
    template <class Panel>
    static std::vector<int> Faces(const Panel* panel) {
        // Returns a copy of the pattern, so a snapshot taken before the bot runs keeps the old
        // faces.
        return panel->SaveData().diceConfig->pattern;
    }
    Game* game = nullptr;
};

TEST_F(CustomizeBotTest, TheBotEquipsOnBothPagesWithinTheCapacityAndLeavesForHomeWithTheDicePainted) {
    MenuCustomize* menu = game->menuCustomize.Get();
    const std::vector<int> monsters = Faces(menu->MonsterPanel()), buffs = Faces(menu->BuffPanel());
    for (int session = 0; session < 3; ++session) App::CustomizeBot::Customize(*scene, [this] { StepFrames(1); });
    // Inequality only shows that something changed on each page; which faces the bot picks is left
    // open.
    EXPECT_NE(Faces(menu->MonsterPanel()), monsters);
    EXPECT_NE(Faces(menu->BuffPanel()), buffs);
    EXPECT_LE(menu->MonsterPanel()->Mana(), menu->MonsterPanel()->ManaMax());
    EXPECT_LE(menu->BuffPanel()->Mana(), menu->BuffPanel()->ManaMax());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(game->menuHome->gameObject()->activeSelf());
    EXPECT_EQ(game->state(), Game::States::Home);
    const Dice* held = NQBehaviour::PLAYER->character->LeftHand()->DiceHeld();
    // Face i of the die in the left hand must show the sprite of slot i on the monster panel, so
    // the change has reached the scene and not just the saved data.
    for (size_t i = 0; i < held->Faces().size(); ++i)
        EXPECT_EQ(held->Faces()[i]->GetSprite(), menu->MonsterPanel()->GetFaceSprite(static_cast<int>(i))) << i;
}

}  // namespace
}  // namespace Orvane::Testing
