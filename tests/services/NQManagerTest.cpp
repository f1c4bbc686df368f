/*
 * Runs the root service object together with the game and checks what it does at launches, at
 * changes of game state and when the ad services come up. Changes of the game's state drive the
 * counting: entering Playing opens a game, and a win or a loss closes it and sends the events.
 * Other tests restart the services on the same data directory to look at launch counts and
 * settings. The results are read from the recorded analytics, attribution and log entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "services/AResourcesManager.h"
#include "services/NQBootstrapper.h"
#include "services/ServicesFixture.h"

namespace Orvane::Testing {
namespace {

using States = Game::States;

// The service layer under the game, as the program starts them: services first, then the scene's components.
class NQManagerTest : public ServicesFixture {
protected:
    // The services must exist before the scene's components are built, and the first frame must
    // pass before the root has counted the launch and the game has reached Home.
    void SetUp() override {
        ServicesFixture::SetUp();
        RegisterMaps(4);
        StartServices();
        BuildServices(4);
        StepFrames(1);
        ASSERT_EQ(game->state(), States::Home);
    }
    size_t Events(const char* name) const { return Analytics()->firebaseEvents().Count(name); }
};

TEST_F(NQManagerTest, TheBootstrapLogsOnceAndEveryGameComponentSeesTheRoot) {
    EXPECT_EQ(log.Count("[GameShell] NQManager : Initialize !"), 1u);
    EXPECT_EQ(NQBehaviour::NQMANAGER.Get(), Root());
    EXPECT_EQ(GameShell::BaseManager::NQMANAGER.Get(), Root());
    EXPECT_EQ(Root()->dataManager(), Root()->gameObject()->GetComponent<GameShell::NQDataManager>());
    EXPECT_EQ(Root()->adsManager(), Root()->gameObject()->GetComponent<GameShell::AdsManager>());
    EXPECT_EQ(Data()->GetPlayerLaunchCount(), 1);
    EXPECT_TRUE(Root()->IsFirstTimeAppLaunched());
}

TEST_F(NQManagerTest, ASecondServiceObjectRemovesItselfAndTheFirstKeepsEveryService) {
    GameShell::NQManager* first = Root();
    GameShell::AdsManager* ads = first->adsManager();
    // The second object is created beside the first and needs the following frame to remove
    // itself; checking earlier could still find two.
    ASSERT_TRUE(GameShell::NQBootstrapper::ExecuteNQManager());
    StepFrames(1);
    EXPECT_EQ(Root(), first);
    EXPECT_EQ(first->adsManager(), ads);
    EXPECT_EQ(scene->FindObjectsOfType<GameShell::NQManager>(true).size(), 1u);
    EXPECT_EQ(Data()->GetPlayerLaunchCount(), 1) << "the second copy counted no launch";
}

TEST_F(NQManagerTest, EachGameIsCountedOnceFromPlayingToItsResultAndAResultWithoutAStartCountsNothing) {
    // Going home does not end the game, so the second Playing continues the first and the count
    // stays at 1. Only the loss below closes it.
    game->SetState(States::Playing);
    game->SetState(States::Home);
    game->SetState(States::Playing);
    EXPECT_EQ(Data()->GetPlayerGameCount(), 1) << "a start without an end in between is the same game";
    EXPECT_EQ(Analytics()->games().size(), 1u);
    EXPECT_TRUE(Root()->HasGameStarted());
    game->Lose();
    EXPECT_FALSE(Root()->HasGameStarted());
    EXPECT_EQ(Events("nq_level_finished"), 1u);
    EXPECT_EQ(Analytics()->games()[0].status, "LOSE");

    game->SetState(States::Home);
    // The loss has already closed the only game, so this win finds none open and must not send a
    // second finish event.
    game->SetState(States::Win);
    EXPECT_EQ(Events("nq_level_finished"), 1u) << "a win without a start";
    EXPECT_EQ(Data()->GetPlayerGameCount(), 1);
}

TEST_F(NQManagerTest, AWinIsCountedAtTheLevelJustPlayedBeforeItAdvances) {
    // Two steps up from the first level give level 3, so the level played can be told from the one
    // that follows it.
    dataManager->NextLevel();
    dataManager->NextLevel();
    game->SetState(States::Home);
    game->SetState(States::Playing);
    EXPECT_EQ(Root()->currentLevel(), 3);
    game->Win();
    EXPECT_EQ(dataManager->GetLevel(), 4);
    // The event carries 3 although the stored level already reads 4: the root reports the level
    // noted when play started.
    EXPECT_EQ(Events("nq_3_level_reached"), 1u);
    EXPECT_EQ(Mmp()->sentEvents().Count("3_level_reached"), 1u);
    EXPECT_EQ(Analytics()->nb_win(), 1);
}

TEST_F(NQManagerTest, OnlyTheTwentiethLaunchSendsItsEventWhenTheAttributionServicesStart) {
    // The restart adds one launch, so these become 19, 20 and 21, one on each side of the
    // milestone and the milestone itself.
    for (const int launchesBefore : {18, 19, 20}) {
        SCOPED_TRACE(launchesBefore);
        // Written under the stored key, with its final 1, and before the restart, since the new
        // run reads the count when it starts.
        Platform::Preferences::Shared().SetInt("NQ_PLAYER_LAUNCH_COUNT1", launchesBefore);
        // Half a second of initialisation leaves a gap in which the launch is already counted but
        // the attribution services are not yet running.
        Restart({{"LocalAds", {{"initSeconds", 0.5}}}});
        StepFrames(2);
        EXPECT_EQ(Data()->GetPlayerLaunchCount(), launchesBefore + 1);
        EXPECT_EQ(Mmp()->sentEvents().Count("20_game_launch"), 0u) << "not before the services start";
        StepSeconds(1);
        ASSERT_TRUE(Mmp()->isInit());
        EXPECT_EQ(Mmp()->sentEvents().Count("20_game_launch"), launchesBefore == 19 ? 1u : 0u);
    }
}

TEST_F(NQManagerTest, TheLogCategoriesOfTheSettingsSwitchOnTheResourceLoadersLinesInADeveloperBuild) {
    ASSERT_TRUE(GameShell::NQManager::IsTestBuild()) << "tests are developer builds";
    // Called only for the line it may log. The count of 4 expected further down comes from the
    // maps registered in SetUp.
    GameShell::AResourcesManager::LoadIterator<Platform::GameObject>("Maps/Map");
    EXPECT_FALSE(log.Contains("[GameShell - Ressource Loader]")) << "off in the shipped settings";
    // Merges the category into the instant network's settings and restarts, because the active
    // categories are taken from the settings at the start of a run.
    Restart(InstantWith({{"activeLogs", {"Resources"}}}));
    GameShell::AResourcesManager::LoadIterator<Platform::GameObject>("Maps/Map");
    EXPECT_TRUE(log.Contains("[GameShell - Ressource Loader] [Maps/Map] : 4 GameObject load !"));
}

}  // namespace
}  // namespace Orvane::Testing
