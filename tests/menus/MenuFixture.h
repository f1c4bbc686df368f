#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/MenuWidgets.h"
#include "platform/render/Screen.h"
#include "platform/ui/ButtonPress.h"
#include "support/AdServices.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// The game's services on the reference screen, its first frame run (state Home), with menus built by the game's
// content builders from their built-in values.
class MenuFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        RegisterMaps(2);
        BuildServices(2);
    }
    // The service layer with its local network, ready to show within a frame; `overrides` as the player's settings.
    void UseAdvertisements(const nlohmann::json& overrides = AdServices::Instant()) {
        AdServices::Start(data.path(), overrides);
        StepFrames(1);
    }
    void CloseAdvertisement() {
        AdServices::Close();
    }
    // Presses like a person and checks that the press landed.
    static void Press(const Platform::Ref<Platform::Button>& button) {
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
    }

    const Content::ResourceObject noValues = Content::ResourceObject::Empty("resources/MainScene.json");
    const Content::MenuWidgets::Palette palette;
};

}  // namespace Orvane::Testing
