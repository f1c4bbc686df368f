/*
 * Checks that each customization page shows a live die through a camera of its own, and that
 * neither camera nor die runs while the screen is hidden. The path under test goes from the die to
 * the stage camera, from there to the camera's target texture and on to the picture on the page.
 * The helpers start from a panel and find the two ends of that path, and the tests compare them
 * after taps and drags have changed the game. Rebuild starts the game again, so pointers into the
 * scene are fetched after it.
 */
#include <tuple>

#include "content/ModelStage.h"
#include "customization/CustomizeFixture.h"
#include "customization/MenuDiceChoice.h"
#include "dice/Face.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RawImage.h"

namespace Orvane::Testing {
namespace {

using namespace Keys;
using Content::ModelStage;

// The die turning on each customization page: drawn by a camera of its own far from the arena, only while the screen
// shows, and repainted as soon as a face changes.
class CustomizePreviewTest : public CustomizeFixture {
protected:
    // The stage is the parent of the die, so the camera is reached from whichever die the panel
    // holds now. That lets a test see whether a new die was put on the same stage.
    template <class Panel>
    static Platform::Camera* StageOf(const Panel* panel) {
        // The type of the panel depends on the template parameter, so the compiler needs the word
        // `template` to read GetComponent's angle brackets as arguments.
        return panel->RenderDice()->transform()->parent()->gameObject()->template GetComponent<Platform::Camera>();
    }
    template <class Panel>
    static const Platform::RawImage* PictureOf(const Panel* panel) {
        return panel->transform()->Find("Preview")->gameObject()->template GetComponent<Platform::RawImage>();
    }
    // Every renderer of the die draws on the layer that only the stage cameras see.
    static bool OnModelLayer(const Dice* dice) {
        const auto renderers = dice->gameObject()->GetComponentsInChildren<Platform::Renderer>(true);
        for (const Platform::Renderer* renderer : renderers)
            if (renderer->layer != ModelStage::MODEL_LAYER) return false;
        // A die without renderers fails the check, since the loop above would otherwise pass it
        // without having looked at anything.
        return !renderers.empty();
    }
    // The enabled cameras that draw the models' layer.
    int ModelCamerasOn() const {
        int on = 0;
        // The mask is tested for the one bit, so a camera that draws the models among other layers
        // is counted too.
        for (const Platform::Camera* camera : scene->FindObjectsOfType<Platform::Camera>())
            on += camera->isActiveAndEnabled() && (camera->cullingMask & ModelStage::MODEL_LAYER_BIT) != 0 ? 1 : 0;
        return on;
    }
    bool StagesOn() const {
        return StageOf(monsters)->isActiveAndEnabled() && StageOf(buffs)->isActiveAndEnabled();
    }
};

// Walks through the ways in and out of the screen: home, open, Done, open again, Home, then a
// fight. The count of model cameras has to go from 0 to 2 and back to 0 each time the screen is
// left.
TEST_F(CustomizePreviewTest, EachPageDrawsItsDieOnAStageThatIsOnOnlyWhileTheScreenShows) {
    StepFrames(1);
    EXPECT_FALSE(StageOf(monsters)->gameObject()->activeInHierarchy()) << "at home";
    EXPECT_FALSE(StageOf(buffs)->gameObject()->activeInHierarchy());
    EXPECT_EQ(ModelCamerasOn(), 0);

    Open();
    StepSeconds(1);
    EXPECT_TRUE(StagesOn());
    EXPECT_EQ(ModelCamerasOn(), 2) << "the two pages' cameras and no other";
    EXPECT_NE(StageOf(monsters), StageOf(buffs));
    // A braced list needs one element type, so both dice are cast to const Dice* to make the two
    // tuples alike.
    for (const auto& [dice, camera, picture] :
         {std::tuple{static_cast<const Dice*>(monsters->RenderDice()), StageOf(monsters), PictureOf(monsters)},
          std::tuple{static_cast<const Dice*>(buffs->RenderDice()), StageOf(buffs), PictureOf(buffs)}}) {
        EXPECT_TRUE(OnModelLayer(dice)) << dice->gameObject()->name();
        EXPECT_EQ(camera->cullingMask, ModelStage::MODEL_LAYER_BIT) << "the stage camera draws the models only";
        // Two null textures would compare equal on the next line, so the camera's texture is
        // checked first.
        ASSERT_NE(camera->targetTexture, nullptr);
        EXPECT_EQ(picture->texture, camera->targetTexture) << "the page shows what its camera draws";
        EXPECT_TRUE(dice->gameObject()->activeInHierarchy());
        // A turn about the vertical leaves the up vector where it is, so after a second of turning
        // any angle here is tilt, not spin.
        EXPECT_LT(Platform::Vector3::Angle(dice->transform()->up(), Platform::Vector3::up()), 1)
            << "it turns upright about its own vertical";
        EXPECT_LT(Platform::Vector3::Angle(camera->transform()->forward(), dice->transform()->position() -
                                                                             camera->transform()->position()),
                  1)
            << "in the middle of the camera's view";
    }
    // The count above looks at enabled cameras only. This reads the mask itself, so it holds
    // whatever the state of the arena camera.
    const Platform::Camera* main = NQBehaviour::CAM->nqCamera.Get();
    EXPECT_EQ(main->cullingMask & ModelStage::MODEL_LAYER_BIT, 0u) << "the arena camera never draws them";

    ASSERT_TRUE(Tap(menu->done()));
    StepFrames(1);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(ModelCamerasOn(), 0) << "left with Done";

    // Shown again, it goes on turning.
    const Platform::Quaternion shut = monsters->RenderDice()->transform()->rotation();
    Open();
    StepSeconds(0.5f);
    // Angle gives the shortest rotation between the two poses, so a whole turn would read as 0.
    // The half second stepped here has to stay well short of one.
    EXPECT_GT(Platform::Quaternion::Angle(monsters->RenderDice()->transform()->rotation(), shut), 5);
    ASSERT_TRUE(Tap(menu->back()));
    StepFrames(1);
    EXPECT_EQ(ModelCamerasOn(), 0) << "left with Home";

    ASSERT_TRUE(Tap(game->menuHome->bPlay.Get()));
    const Platform::Quaternion left = monsters->RenderDice()->transform()->rotation();
    StepSeconds(2);
    // Without this the checks below could pass on some other screen and say nothing about a fight.
    ASSERT_EQ(game->state(), Game::States::Playing);
    EXPECT_EQ(ModelCamerasOn(), 0) << "nothing of the menus' models runs during a fight";
    EXPECT_FALSE(monsters->RenderDice()->gameObject()->activeInHierarchy());
    EXPECT_LT(Platform::Quaternion::Angle(monsters->RenderDice()->transform()->rotation(), left), 0.01f)
        << "nor does it turn unseen";
}

// Compares the sprite on the die's own face with the icon of the dropped item. The test steps no
// frames of its own between a drop and its check, so a repaint left for later would be noticed.
TEST_F(CustomizePreviewTest, ADropRepaintsTheFaceOfThePageDieAtOnce) {
    Open();
    // Reads the die itself and not the panel's cell; both number their faces alike, so face 3 of
    // the panel is Faces()[3].
    const auto faceSprite = [](const Dice* dice, int face) {
        return dice->Faces()[static_cast<size_t>(face)]->Renderer()->sprite();
    };
    EXPECT_EQ(faceSprite(monsters->RenderDice(), 3), Monster(SKELETON)->icon->sprite()) << "the starting face";
    // Face 4 starts with the imp, so this drop offers it what it already holds. The goblin's drop
    // on face 3 must then leave face 4 alone.
    DragOnto(Monster(IMP), Face(monsters, 4));
    DragOnto(Monster(GOBLIN), Face(monsters, 3));
    EXPECT_EQ(faceSprite(monsters->RenderDice(), 4), Monster(IMP)->icon->sprite()) << "the imp stays where it was";
    EXPECT_EQ(faceSprite(monsters->RenderDice(), 3), Monster(GOBLIN)->icon->sprite());
    // The panel's own answer for the face must be the very sprite that the die shows.
    EXPECT_EQ(faceSprite(monsters->RenderDice(), 3), monsters->GetFaceSprite(3));

    NextPage();
    DragOnto(Buff(HEAL), Face(buffs, 0));
    EXPECT_EQ(faceSprite(buffs->RenderDice(), 0), Buff(HEAL)->icon->sprite());
    EXPECT_EQ(faceSprite(monsters->RenderDice(), 3), Monster(GOBLIN)->icon->sprite()) << "the other page's die";
    // Checked after the drops, because a renderer moved to another layer by a repaint would vanish
    // from the stage camera's picture.
    EXPECT_TRUE(OnModelLayer(monsters->RenderDice()));
    EXPECT_TRUE(OnModelLayer(buffs->RenderDice()));
}

// Changes the die type from the home menu and checks that both panels take the new die while
// keeping their stages. The stages are remembered before the choice and compared after it.
TEST_F(CustomizePreviewTest, AnotherDieTypeChosenAtHomeTurnsOnThePagesInPlaceOfTheOldOne) {
    // D8 owned, chosen with the dice menu's buttons.
    ADataManager::SetInt("D8", 0);
    Rebuild();
    StepFrames(1);
    const Platform::Camera* monsterStage = StageOf(monsters);
    const Platform::Camera* buffStage = StageOf(buffs);
    // Held as a Ref and not as a plain pointer, so that it can still be asked, after the choice,
    // whether the die exists.
    const Platform::Ref<Dice> oldPreview = monsters->RenderDice();
    ASSERT_TRUE(Tap(game->menuHome->bChoice.Get()));
    StepFrames(1);
    auto* choice = dynamic_cast<MenuDiceChoice*>(game->menuDiceChoice.Get());
    ASSERT_NE(choice, nullptr);
    DiceButton* d8 = nullptr;
    // The button is looked up by its key, so the test does not depend on the order of the buttons.
    for (const auto& button : choice->_diceButtons)
        if (button->Key() == "D8") d8 = button.Get();
    ASSERT_NE(d8, nullptr);
    ASSERT_TRUE(Tap(d8));
    StepFrames(1);
    ASSERT_FALSE(choice->gameObject()->activeSelf()) << "a choice closes the menu";
    EXPECT_FALSE(oldPreview) << "the D6 preview is gone";

    Open();
    for (const auto& [dice, stage, was] : {std::tuple{static_cast<const Dice*>(monsters->RenderDice()),
                                                      StageOf(monsters), monsterStage},
                                           std::tuple{static_cast<const Dice*>(buffs->RenderDice()), StageOf(buffs),
                                                      buffStage}}) {
        SCOPED_TRACE(dice->gameObject()->name());
        EXPECT_EQ(dice->Faces().size(), 8u);
        EXPECT_EQ(stage, was) << "on the page's own stage";
        EXPECT_TRUE(OnModelLayer(dice)) << "drawn by the stage camera";
        EXPECT_TRUE(dice->gameObject()->activeInHierarchy());
    }
}

}  // namespace
}  // namespace Orvane::Testing
