#pragma once

#include "content/ResourceObject.h"

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {
class Clock;
namespace Platform {
class Text;
}
}  // namespace Orvane

namespace Orvane::Content {

// The in-game overlay: a screen-space canvas with each hand's clock as a radial fill over a dim track, near the
// hand, and the level label, which shows the level about to be played from every return Home.
class GameOverlay : public NQBehaviour {
public:
    // The text before the level's number.
    static constexpr const char* LEVEL_KEY = "OVERLAY_LEVEL";

    // Needs the game to exist. Colours and places from the "overlay" object of resources/MainScene.json.
    static GameOverlay* Build(const ResourceObject& settings, Clock* monsterClock, Clock* buffClock);

    Platform::Text* LevelLabel() const { return _levelLabel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChange(Game::States state);
    // The level label in the current language.
    void ShowLevel();

    Platform::Ref<Platform::Text> _levelLabel;
};

}  // namespace Orvane::Content
