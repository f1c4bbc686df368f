/*
 * Assembles the template of the persistent service object and starts it. Register reads the
 * configuration, adds the service components to one root, wires the advertisement service to its
 * network and images, builds the settings and privacy screens, and finally gives the root away to
 * the resources. Start is Register followed by the bootstrapper. The configuration object is
 * shared: the manager keeps it, while Register goes on reading advertisement and privacy values
 * from it.
 */
#include "content/ServiceLayer.h"

#include "content/FlagSprites.h"
#include "content/GdprScreenBuilder.h"
#include "content/SceneValues.h"
#include "content/SettingPanelBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAdViews.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/ABTestingManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/I18nManager.h"
#include "services/I18nResourcesManager.h"
#include "services/MmpManager.h"
#include "services/NQBootstrapper.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"
#include "services/NoInternetManager.h"
#include "services/PushNotificationManager.h"
#include "services/RequestManager.h"
#include "services/SoundElement.h"
#include "services/SoundManager.h"
#include "services/TenjinManager.h"
#include "services/VibrationManager.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::RectTransform;

namespace {
// The game's own layer of the advertisements, under the network's cards and banner.
RectTransform* AddCanvas(GameObject& parent, int sortingOrder) {
    // Parented to the service root, so the canvas belongs to the template and comes along with it.
    GameObject* object = GameObject::Create("AdsCanvas", parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    object->AddComponent<Platform::Canvas>()->sortingOrder = sortingOrder;
    return rect;
}

// The size delta is added to the span between the anchors. Anchors {0, 0} to {1, 1} with a zero
// delta fill the canvas; {0, 0} to {1, 0} with a height give a strip across its full width.
Platform::Image* AddImage(RectTransform& parent, const char* name, Platform::Vector2 anchorMin,
                          Platform::Vector2 anchorMax, Platform::Vector2 sizeDelta, const Platform::Color& color,
                          bool blocksPointers) {
    auto* rect = GameObject::Create(name, parent.transform())->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    // With the pivot on the lower edge, a strip anchored to the bottom of the canvas grows upwards
    // into view instead of lying half below it.
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition({0, 0});
    auto* image = rect->gameObject()->AddComponent<Platform::Image>();
    image->color = color;
    image->raycastTarget = blocksPointers;
    return image;
}

// What each sound effect plays on: an audio source that waits to be told what to play.
GameObject* SoundElementTemplate() {
    constexpr const char* PATH = "Services/SoundElement";
    // A second registration reuses the template already stored at this path.
    if (auto* existing = Platform::Resources::Load<GameObject>(PATH)) return existing;
    auto element = GameObject::CreateTemplate("SoundElement");
    auto* source = element->AddComponent<Platform::AudioSource>();
    // Without this the source would start by itself as soon as the element is created.
    source->playOnAwake = false;
    element->AddComponent<GameShell::SoundElement>()->audioSource = source;
    return Platform::Resources::AddTemplate(PATH, std::move(element));
}
}  // namespace

void ServiceLayer::Register(const std::filesystem::path& userConfigFile) {
    std::shared_ptr<GameShell::NQConfig> config = GameShell::NQConfig::Create(userConfigFile);
    auto root = GameObject::CreateTemplate(GameShell::NQBootstrapper::TEMPLATE);
    // Creation order: the root, then the services it holds, then the advertisements.
    root->AddComponent<GameShell::NQManager>()->nqConfig = config;
    root->AddComponent<GameShell::NQDataManager>();
    root->AddComponent<GameShell::AnalyticsManager>();
    root->AddComponent<GameShell::FirebaseManager>();
    root->AddComponent<GameShell::FBManager>();
    root->AddComponent<GameShell::MmpManager>();
    root->AddComponent<GameShell::TenjinManager>();
    root->AddComponent<GameShell::ABTestingManager>();
    root->AddComponent<GameShell::RequestManager>();
    root->AddComponent<GameShell::VibrationManager>();
    root->AddComponent<GameShell::NoInternetManager>();
    root->AddComponent<GameShell::PushNotificationManager>();
    // Every label looks its text up from its creation.
    root->AddComponent<GameShell::I18nManager>()->i18NResourcesManager =
        root->AddComponent<GameShell::I18nResourcesManager>();
    // Comes before the settings panel is built further down, whose language button carries a flag
    // image.
    FlagSprites::RegisterAll();
    auto* network = root->AddComponent<Platform::LocalAdNetwork>();
    // The network gets its settings before the advertisement service is pointed at it.
    network->settings = config->LocalAds;
    auto* ads = root->AddComponent<GameShell::AdsManager>();
    ads->mediation = network;

    // One below the network's own sorting order, so a configured order of 100 puts this canvas at
    // 99, and the overlay and strip stay beneath what the network shows.
    RectTransform* canvas = AddCanvas(*root, config->LocalAds.sortingOrder - 1);
    // A delayed interstitial dims the game and holds its taps until the advertisement comes.
    ads->iInterstitial = AddImage(*canvas, "InterstitialOverlay", {0, 0}, {1, 1}, {0, 0}, {0.02f, 0.02f, 0.05f, 0.7f}, true);
    // Takes no pointers, unlike the overlay before it, so taps on the strip are not held back by
    // this image.
    ads->iBanner = AddImage(*canvas, "BannerBackground", {0, 0}, {1, 0}, {0, Platform::AdBannerView::HEIGHT},
                            Platform::Color::white(), false);
    root->AddComponent<GameShell::SoundManager>()->pfSoundElement = SoundElementTemplate();
    // The menu values are read once and serve both screens, which therefore share one palette.
    const ResourceObject menus = MenuWidgets::Settings(SceneValues::Load());
    SettingPanelBuilder::Build(*root, menus, MenuWidgets::PaletteOf(menus));
    GdprScreenBuilder::Build(*root, MenuWidgets::PaletteOf(menus), config->DataPrivacyUrl);
    // Has to stay last: the move gives up ownership of the root, and everything above still adds
    // to it.
    Platform::Resources::AddTemplate(GameShell::NQBootstrapper::TEMPLATE, std::move(root));
}

// The template must be registered before the bootstrapper runs. The result is the bootstrapper's
// own and is passed on unchanged.
bool ServiceLayer::Start(const std::filesystem::path& userConfigFile) {
    Register(userConfigFile);
    return GameShell::NQBootstrapper::ExecuteNQManager();
}

}  // namespace Orvane::Content
