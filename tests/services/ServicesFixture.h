#pragma once

#include <nlohmann/json.hpp>

#include "content/MainScene.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/LocalAdNetwork.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/MmpManager.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"
#include "support/AdServices.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// The service layer started as the game starts it over a fresh data directory; Restart() ends the run the way the
// program ends and starts the next one on the same directory, as a new launch would.
class ServicesFixture : public GameSceneFixture {
protected:
    void TearDown() override {
        GameSceneFixture::TearDown();
        // The categories belong to the run; the next test starts with none, as a run does.
        GameShell::SetActiveLogCategories(GameShell::None);
    }

    void StartServices(const nlohmann::json& overrides = AdServices::Instant()) {
        AdServices::Start(data.path(), overrides);
    }
    void Restart(const nlohmann::json& overrides = AdServices::Instant()) {
        scene->SendApplicationQuit();
        scene.reset();
        Platform::Preferences::Shared().Close();
        Platform::Preferences::Shared().Open(data.path());
        scene = std::make_unique<Platform::Scene>();
        StartServices(overrides);
    }

    // The player's settings of the instant network with `changes` merged in.
    static nlohmann::json InstantWith(const nlohmann::json& changes) {
        nlohmann::json settings = AdServices::Instant();
        settings.merge_patch(changes);
        return settings;
    }
    // The game as the program builds it: the service layer with the instant network and `changes` merged into the
    // player's settings, then the main scene, past its first frames (at Home).
    void StartGame(const nlohmann::json& changes) {
        StartServices(InstantWith(changes));
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(2);
        ASSERT_EQ(NQBehaviour::GAME->state(), Game::States::Home);
    }

    static GameShell::NQManager* Root() { return GameShell::NQManager::instance.Get(); }
    static GameShell::NQDataManager* Data() { return Root()->dataManager(); }
    static GameShell::AnalyticsManager* Analytics() { return Root()->analyticsManager(); }
    static GameShell::MmpManager* Mmp() { return Root()->mmpManager(); }
    static GameShell::AdsManager* Ads() { return AdServices::Ads(); }
    static Platform::LocalAdNetwork* Network() { return AdServices::Network(); }
};

}  // namespace Orvane::Testing
