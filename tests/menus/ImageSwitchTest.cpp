/*
 * Checks that ImageSwitch puts the sprite at a given index on its image, leaves the image alone
 * for ids outside the list, and accepts a call when neither image nor sprites were set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/ImageSwitch.h"
#include "platform/resources/Sprite.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Sprite;

class ImageSwitchTest : public SceneFixture {};

TEST_F(ImageSwitchTest, ShowsTheSpriteOfAValidIndexAndIgnoresAnyOtherId) {
    Sprite on{"On", 1, 1, {255, 255, 255, 255}}, off{"Off", 1, 1, {0, 0, 0, 255}}, start{"Start", 1, 1, {9, 9, 9, 9}};
    Platform::GameObject* object = Create("Switch");
    auto* image = object->AddComponent<Platform::Image>();
    auto* imageSwitch = object->AddComponent<ImageSwitch>();
    imageSwitch->SetImage(image);
    imageSwitch->SetSprites({&on, &off});

    struct Case {
        int id;
        Sprite* shown;  // after the switch, from the start sprite
    };
    for (const Case& c : {Case{0, &on}, Case{1, &off}, Case{2, &start}, Case{-1, &start}, Case{1000, &start}}) {
        // Each case starts from a sprite that is not in the list, so an ignored id such as 2, one
        // past the last index, cannot pass for a switch.
        image->SetSprite(&start);
        imageSwitch->SwitchImage(c.id);
        EXPECT_EQ(image->sprite(), c.shown) << c.id;
    }

    auto* empty = Create("Empty")->AddComponent<ImageSwitch>();
    empty->SwitchImage(0);  // no image, no sprites: nothing to do, and no crash
}

}  // namespace
}  // namespace Orvane::Testing
