/*
 * Checks the labels that pop up over a world point with an icon and a translated word: reuse of
 * their slots, their lifetime, their place on the screen and the room for the words. The fixture
 * builds them with the content builder on a canvas of fixed size. Each test calls Show, steps time
 * and then searches the slots for the active label it asked for, since earlier ones may still be
 * showing.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ResultLabelsBuilder.h"
#include "dice/ResultLabels.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/I18nManager.h"
#include "services/I18nResourcesManager.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// The labels on a screen-space canvas of the reference size, seen through a camera at the origin looking along +z.
class ResultLabelsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The size is static state that other tests can change, and it is set before the canvas is
        // built. The limits in the edge test are worked out from it.
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
        BuildServices(0);
        Platform::GameObject* canvas = Create("Overlay");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        labels = Content::ResultLabelsBuilder::Build(*canvas->transform());
        StepFrames(1);
    }

    Platform::Sprite* Icon() { return &icon; }
    int Showing() const {
        int showing = 0;
        for (const ResultLabels::Slot& slot : labels->slots()) showing += slot.anchor->gameObject()->activeSelf();
        return showing;
    }

    // A fixture member, so the pointer given to Show stays valid until after TearDown.
    Platform::Sprite icon{"Goblin", 1, 1, {255, 255, 255, 255}};
    ResultLabels* labels = nullptr;
};

TEST_F(ResultLabelsTest, WhenEveryLabelShowsTheOldestIsTakenAndAllGoAfterAboutASecond) {
    ASSERT_EQ(ResultLabels::Current(), labels);
    EXPECT_EQ(Showing(), 0);
    const int slots = static_cast<int>(labels->slots().size());
    // One Show more than there are slots. With 3 slots, say, x runs 0, 0.1, 0.2, 0.3: the last
    // call takes slot 0 again, which then holds 0.3, while slot 1 keeps 0.1. The frame between
    // calls gives the labels different ages.
    for (int i = 0; i <= slots; ++i) {
        labels->Show({static_cast<float>(i) * 0.1f, 0, 20}, Icon(), "MONSTER_GOBLIN", {0.3f, 0.55f, 0.95f, 1});
        StepFrames(1);
    }
    EXPECT_EQ(Showing(), slots);
    EXPECT_FLOAT_EQ(labels->slots()[0].anchor->worldPoint.x, static_cast<float>(slots) * 0.1f) << "the oldest reused";
    EXPECT_FLOAT_EQ(labels->slots()[1].anchor->worldPoint.x, 0.1f) << "the others left as they were";
    StepSeconds(ResultLabels::READ_SECONDS + ResultLabels::FADE_SECONDS + 0.05f);
    EXPECT_EQ(Showing(), 0);
}

TEST_F(ResultLabelsTest, ALabelRisesOverItsPointAndStaysWhollyOnScreenAtTheEdges) {
    const float width = static_cast<float>(Platform::Screen::width());
    // The closest a label's centre may come to a side of the screen: half its width plus the
    // margin.
    const float half = Content::ResultLabelsBuilder::WIDTH / 2 + ScreenAnchor::SIDE_MARGIN;
    struct Case {
        float x;  // of the world point, at 20 units before the camera
        float minimum, maximum;  // of the label's centre on screen: clear of the sides at the edges
    };
    // At a depth of 20 the point at x = 0 projects to the middle, and those at -100 and 100 fall
    // far outside the view, so their labels are held at `half` from the left and right sides. Each
    // range allows one pixel either way.
    for (const Case& c : {Case{0, width / 2 - 1, width / 2 + 1}, Case{-100, half - 1, half + 1},
                          Case{100, width - half - 1, width - half + 1}}) {
        SCOPED_TRACE(c.x);
        labels->Show({c.x, 0, 20}, Icon(), "MONSTER_GOBLIN", {1, 0, 0, 1});
        // Measured after the pop has ended.
        StepSeconds(ResultLabels::POP_SECONDS + 0.05f);
        const ResultLabels::Slot* shown = nullptr;
        // Labels of earlier cases may still be up, so the label is recognised by the world x it
        // was given.
        for (const ResultLabels::Slot& slot : labels->slots())
            if (slot.anchor->gameObject()->activeSelf() && slot.anchor->worldPoint.x == c.x) shown = &slot;
        ASSERT_NE(shown, nullptr);
        const Vector3 centre = shown->anchor->transform()->position();
        EXPECT_GE(centre.x, c.minimum);
        EXPECT_LE(centre.x, c.maximum);
        const float start = centre.y;
        StepSeconds(0.5f);
        EXPECT_GT(shown->anchor->transform()->position().y, start + 10) << "rising";
    }
}

TEST_F(ResultLabelsTest, EveryMonsterAndBuffWordFitsItsBandInEveryLanguage) {
    Platform::GameObject* services = Create("I18n");
    auto* i18n = services->AddComponent<GameShell::I18nManager>();
    i18n->i18NResourcesManager = services->AddComponent<GameShell::I18nResourcesManager>();
    // English supplies the list of keys; the words themselves come from Lookup in the language set
    // for each pass.
    const auto* english = i18n->i18NResourcesManager->GetStrings("EN");
    ASSERT_NE(english, nullptr);
    for (const std::string& language : i18n->Languages()) {
        i18n->SetLanguage(language);
        for (const auto& [key, text] : *english) {
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            const bool faceWord = key.rfind(ResultLabels::MONSTER_PREFIX, 0) == 0 ||
                                  key.rfind(ResultLabels::BUFF_PREFIX, 0) == 0;
            if (!faceWord) continue;
            SCOPED_TRACE(language + " " + key);
            labels->Show({0, 0, 20}, Icon(), key, {1, 0, 0, 1});
            StepFrames(1);
            // Slots hold the translated word, not the key, so the search needs the same
            // translation. If two active labels show the same word, the last one found is
            // measured.
            const std::string word = GameShell::I18nManager::Lookup(key);
            Platform::Text* shown = nullptr;
            for (const ResultLabels::Slot& slot : labels->slots())
                if (slot.anchor->gameObject()->activeSelf() && slot.word->text() == word) shown = slot.word.Get();
            ASSERT_NE(shown, nullptr);
            const Platform::Rect box = shown->GetComponent<Platform::RectTransform>()->rect();
            const Platform::TextLayout& layout = shown->layout();
            // The layout must report a fit and also be no wider than the word's own rectangle; on
            // failure the message gives both sizes.
            EXPECT_TRUE(layout.fits && layout.size.x <= box.width)
                << "\"" << word << "\" needs " << layout.size.x << " x " << layout.size.y << " in " << box.width
                << " x " << box.height;
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
