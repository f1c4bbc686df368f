/*
 * Builds the bonus dice menu in two halves: a small 3-D set with its own camera, light and roller,
 * and a canvas whose card shows that set as a picture. They are joined by the render texture,
 * which the roller holds and the reel's raw image displays, and by the pointer from
 * UI_BonusDiceRoller to the roller. Places and the set's colours are read from the "bonusReel"
 * values, with defaults given here. Both halves are left inactive, and the returned manager is the
 * caller's handle on the menu.
 */
#include "content/BonusReelBuilder.h"

#include <string>
#include <string_view>

#include "combat/MonsterDice.h"
#include "content/DiceBuilder.h"
#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "dice/DiceDataAsset.h"
#include "menus/BonusDiceRoller.h"
#include "menus/UI_BonusDiceManager.h"
#include "menus/UI_BonusDiceRoller.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Vector3;
using Place = MenuWidgets::Place;

namespace {
constexpr const char* DICE_TEMPLATE = "Dice/BonusReel";
// The reel shows its dice larger than a hand holds them: one fills most of the gap to the next.
constexpr float DICE_SCALE = 2.2f;

// The face sets named "Bonus<rarity>..." in resources/Dice.
std::vector<Platform::Ref<DiceDataAsset>> FaceSets(std::string_view rarity) {
    std::vector<Platform::Ref<DiceDataAsset>> found;
    const std::string prefix = "Bonus" + std::string(rarity);
    // Searching backwards from position 0 can match only at the very start of the name:
    // "BonusRareFire" fits the prefix "BonusRare", "MyBonusRare" does not. When nothing fits, the
    // list is returned empty.
    for (DiceDataAsset* data : Platform::Resources::LoadAll<DiceDataAsset>(DiceDataAsset::REGISTERED_FOLDER))
        if (data->name().rfind(prefix, 0) == 0) found.emplace_back(data);
    return found;
}

// A six-faced monster die drawn only on the reel's layer.
Dice* ReelDiceTemplate() {
    // The fixed path makes a second Build reuse the die registered by the first.
    if (auto* existing = Platform::Resources::Load<Dice>(DICE_TEMPLATE)) return existing;
    std::unique_ptr<GameObject> root = DiceBuilder::Build<MonsterDice>(6);
    if (!root) return nullptr;
    root->SetName("BonusReelDice");
    root->transform()->SetLocalScale(Vector3::one() * DICE_SCALE);
    // Has to follow the building of the die, because it reaches only the children present at the
    // call. A part added afterwards would keep its own layer and be missing from the reel camera's
    // picture.
    Platform::Renderer::SetLayerInChildren(*root, BonusReelBuilder::LAYER);
    GameObject* registered = Platform::Resources::AddTemplate(DICE_TEMPLATE, std::move(root));
    // Read from the registered object, since `root` was moved from and is empty by now.
    return registered != nullptr ? registered->GetComponent<Dice>() : nullptr;
}

BonusDiceRoller* BuildReelScene(const ResourceObject& values) {
    GameObject* root = GameObject::Create("BonusReel");
    // Switched off before anything is added, so that the components below don't wake while their
    // fields are still unset.
    root->SetActive(false);
    root->transform()->SetPosition(BonusReelBuilder::ORIGIN);
    Platform::Transform* dices = GameObject::Create("Dices", root->transform())->transform();
    Platform::Transform* spawn = GameObject::Create("SpawnPosition", root->transform())->transform();
    // The dice start one unit below the snap point, which stays at the root's own position.
    spawn->SetLocalPosition({0, -1, 0});
    Platform::Transform* snap = GameObject::Create("SnapPoint", root->transform())->transform();

    GameObject* eye = GameObject::Create("ReelCamera", root->transform());
    // Slightly from above, so that the dice show their tops as they turn; the die on the snap point fills the middle
    // and its neighbours peek in above and below.
    eye->transform()->SetLocalPosition({0, 0.8f, -5});
    // Over the distance of 5, a tilt of 9 degrees drops the line of sight by about 0.79, nearly
    // all of the camera's 0.8 of height, so the middle of the view falls on the snap point.
    // Height, distance and tilt have to be changed together.
    eye->transform()->SetLocalEulerAngles({9, 0, 0});
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->fieldOfView = 24;
    // Limits the picture to objects on the reel's layer, so nothing of the arena shows up in it.
    camera->cullingMask = BonusReelBuilder::LAYER_BIT;
    camera->backgroundColor = SceneValues::ColorOf(values, "background", {0.1f, 0.11f, 0.18f, 1});
    GameObject* lamp = GameObject::Create("ReelLight", root->transform());
    lamp->transform()->SetEulerAngles({35, -25, 0});
    auto* light = lamp->AddComponent<Platform::Light>();
    // The lamp lights the reel's layer alone; otherwise it would brighten the arena too while the
    // reel is on.
    light->cullingMask = BonusReelBuilder::LAYER_BIT;
    light->shadows = Platform::LightShadows::None;
    light->intensity = 1.1f;

    auto* roller = root->AddComponent<BonusDiceRoller>();
    roller->_cam = camera;
    // Square like the reel's default place of 620 by 620; a place of another shape would stretch
    // the dice.
    roller->_renderTexture =
        std::make_shared<Platform::RenderTexture>(BonusReelBuilder::TEXTURE_SIZE, BonusReelBuilder::TEXTURE_SIZE,
                                                  "BonusReel");
    roller->_dicesParent = dices;
    roller->_diceSpawnPosition = spawn;
    roller->_snapPoint = snap;
    roller->_prefabDice = ReelDiceTemplate();
    roller->_listGoodDices = FaceSets("Good");
    roller->_listRareDices = FaceSets("Rare");
    roller->_listLegendaryDices = FaceSets("Legendary");
    roller->_colorGood = SceneValues::ColorOf(values, "colorGood", {0.35f, 0.85f, 0.4f, 1});
    roller->_colorRare = SceneValues::ColorOf(values, "colorRare", {0.3f, 0.6f, 1, 1});
    roller->_colorLegendary = SceneValues::ColorOf(values, "colorLegendary", {1, 0.7f, 0.1f, 1});
    return roller;
}
}  // namespace

UI_BonusDiceManager* BonusReelBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "bonusReel");
    BonusDiceRoller* roller = BuildReelScene(values);

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuDiceBonusRoll", 15);
    // Kept off while the card is being filled, so nothing on it wakes before the single pass at
    // the end.
    canvas->gameObject()->SetActive(false);
    Platform::RectTransform* card = MenuWidgets::AddRect(
        "Card", *canvas->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.55f}, {960, 1300}, 0}));
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    MenuWidgets::AddLabel("Title", *card->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.93f}, {880, 120}, 70}), "BONUS_TITLE",
                          palette.title);

    // Added ahead of the buttons because their click handlers are bound to this object.
    auto* menu = canvas->gameObject()->AddComponent<UI_BonusDiceManager>();
    Platform::Button* claim = MenuWidgets::AddButton(
        "Claim", *card->transform(), MenuWidgets::PlaceOf(values, "claim", {{0.5f, 0.17f}, {700, 160}, 64}),
        "BONUS_CLAIM", {palette.primary, palette.primaryText});
    claim->onClick.Add(menu, &UI_BonusDiceManager::ClaimRewarded);
    Platform::Button* noThanks = MenuWidgets::AddButton(
        "NoThanks", *card->transform(), MenuWidgets::PlaceOf(values, "noThanks", {{0.5f, 0.05f}, {440, 100}, 46}),
        "BONUS_NO_THANKS", {palette.secondary, palette.secondaryText});
    noThanks->onClick.Add(menu, &UI_BonusDiceManager::OnNoThanksClick);
    Platform::RectTransform* reel = MenuWidgets::AddRect(
        "Reel", *card->transform(), MenuWidgets::PlaceOf(values, "reel", {{0.5f, 0.62f}, {620, 620}, 0}));
    // Switched off by itself, so that waking the canvas below doesn't wake the roller component
    // added to it here.
    reel->gameObject()->SetActive(false);
    auto* picture = reel->gameObject()->AddComponent<Platform::RawImage>();
    // The very texture the roller holds, so whatever is rendered into it appears on the card
    // without a copy.
    picture->texture = roller->_renderTexture;
    auto* tap = reel->gameObject()->AddComponent<Platform::Button>();
    // The picture doubles as the button's graphic, which makes the whole reel the area to tap.
    tap->targetGraphic = picture;
    auto* face = reel->gameObject()->AddComponent<UI_BonusDiceRoller>();
    face->_bonusDiceRoller = roller;
    tap->onClick.Add(face, &UI_BonusDiceRoller::OnClick);

    const Place rarityPlace = MenuWidgets::PlaceOf(values, "rarity", {{0.5f, 0.31f}, {800, 110}, 90});
    Platform::Text* rarity = MenuWidgets::AddText("Rarity", *card->transform(), rarityPlace, palette.title);
    // Hidden separately, because the label hangs on the card and doesn't follow the reel when that
    // is shown or hidden.
    rarity->gameObject()->SetActive(false);
    face->_textRarity = rarity;

    face->_buttonClaim = claim->gameObject();
    // Woken once, before the reel is linked to its menu, so that every label has its text without starting a roll;
    // the game flow decides at Home whether the menu shows.
    canvas->gameObject()->SetActive(true);
    canvas->gameObject()->SetActive(false);
    menu->_bonusDiceRoller = face;
    return menu;
}

}  // namespace Orvane::Content
