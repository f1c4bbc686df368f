#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/MainScene.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "menus/MenuFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/ADataManager.h"
#include "progression/BuffDatas.h"
#include "progression/DataManager.h"
#include "progression/MonsterDatas.h"
#include "support/AdServices.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// Catalog keys of the items the tests move about.
namespace Keys {
constexpr int GOBLIN = 0, HOBGOBLIN = 1, SLIME = 3, WOLF = 5, SKELETON = 8, IMP = 10, GOLEM = 13, WYVERN = 15;
constexpr int SWORD = 0, HEAL = 1, SHIELD = 2, SPRINT = 3, GROW = 4, RARITY = 5;
}  // namespace Keys

// The real main scene past its first frame on the reference screen, with the customization screen reached and used
// only through the pointer, as a person does.
class CustomizeFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        // A player past every unlock step: every inventory cell can be used.
        ADataManager::SetInt(DataManager::UNLOCKLEVEL, 1000);
        BuildScene();
    }

    void BuildScene() {
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        game = NQBehaviour::GAME.Get();
        ASSERT_NE(game, nullptr);
        menu = game->menuCustomize.Get();
        ASSERT_NE(menu, nullptr);
        monsters = menu->MonsterPanel();
        buffs = menu->BuffPanel();
        ASSERT_TRUE(monsters && buffs);
    }

    // A fresh scene on the same data directory, as if the game started again without saving.
    void Rebuild() {
        scene.reset();
        Platform::Resources::Clear();
        scene = std::make_unique<Platform::Scene>();
        BuildScene();
    }

    static Platform::RectTransform& RectOf(const Platform::Component* component) {
        return *component->GetComponent<Platform::RectTransform>();
    }
    // A tap where a person sees it; false when something else covers it.
    static bool Tap(const Platform::Component* component) { return Platform::UiTestDriver::Tap(RectOf(component)); }

    // From the home screen, with its customize button.
    void Open() {
        StepFrames(1);
        ASSERT_TRUE(Tap(game->menuHome->bCustom.Get()));
        StepFrames(1);
        ASSERT_TRUE(menu->gameObject()->activeSelf());
    }
    // Presses on `from`, drags to `to` and lifts there, then lets the pairing window pass.
    void DragOnto(const DragDrop* from, const DragDrop* to) {
        Platform::UiTestDriver::Drag(*scene, Platform::UiTestDriver::CenterOf(RectOf(from)),
                                     Platform::UiTestDriver::CenterOf(RectOf(to)), 6);
        StepSeconds(0.3f);
    }
    // Turns to the buff page with the next button and waits for the glide.
    void NextPage() {
        ASSERT_TRUE(Tap(menu->next()));
        StepSeconds(0.4f);
    }

    static DragDrop* Monster(int key) {
        const MonsterData* record = Datas<MonsterData>::Instance()->GetData(key);
        return record != nullptr ? record->Dragdrop<DragDrop>() : nullptr;
    }
    static DragDrop* Buff(int key) {
        const BuffData* record = Datas<BuffData>::Instance()->GetData(key);
        return record != nullptr ? record->Dragdrop<DragDrop>() : nullptr;
    }
    template <class Panel>
    static DragDrop* Face(const Panel* panel, int face) {
        return panel->Equiped()[static_cast<size_t>(face)].Get();
    }
    // Catalog key of the item on each face, face 0 first (hidden faces too).
    template <class Panel>
    static std::vector<int> FaceKeys(const Panel* panel) {
        return panel->SaveData().diceConfig->pattern;
    }
    template <class Panel>
    static std::vector<int> Stocks(const Panel* panel) {
        const PanelData saved = panel->SaveData();
        std::vector<int> stocks;
        for (const MonsterStackData& cell : saved.monsters->stack) stocks.push_back(cell.stack);
        return stocks;
    }
    static int Stock(const DragDrop* cell) { return cell->GetDDV()->stock; }

    // The service layer with its local network, ready to show within a frame.
    void UseAdvertisements() {
        AdServices::Start(data.path());
        StepFrames(1);
    }
    // The rewarded card opened by the reward pop-up's button, watched to its end or closed early, as a person does.
    void FinishRewarded(bool watched) {
        StepFrames(1);
        ASSERT_TRUE(GameShell::AdsManager::AnyFullScreenVisible());
        if (watched) StepSeconds(1.1f);
        AdServices::Close();
        StepFrames(1);
    }
    bool RewardShown() const { return game->menuReward->gameObject()->activeSelf(); }

    Game* game = nullptr;
    MenuCustomize* menu = nullptr;
    CustomizeMonster* monsters = nullptr;
    CustomizeBuff* buffs = nullptr;
};

}  // namespace Orvane::Testing
