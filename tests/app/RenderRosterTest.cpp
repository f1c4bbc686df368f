#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Monster.h"
#include "content/MonsterRoster.h"
#include "RenderGameFixture.h"
#include "RenderPicture.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

class RenderRosterTest : public RenderGameFixture {};

// The new monsters and their evolutions stand in the arena in front of the player: each body shows in its own colour
// where it stands, so two of them never pass for one another at a glance.
TEST_F(RenderRosterTest, EachNewMonsterShowsInItsOwnColourWhereItStands) {
    const std::vector<Content::MonsterSpec> roster = Content::MonsterRoster::Load().value();
    struct Placed {
        const Content::MonsterSpec* spec;
        Monster* monster;
    };
    std::vector<Placed> placed;
    // Three rows of three turned to the camera, the smallest nearest so that nobody hides another.
    const char* const shown[] = {"Bat", "Mantis", "Gazer", "Vampire", "Ravager", "Watcher", "Ogre", "Treant",
                                 "Cyclops"};
    for (size_t i = 0; i < std::size(shown); ++i) {
        const auto spec = std::find_if(roster.begin(), roster.end(), [&](const auto& s) { return s.name == shown[i]; });
        ASSERT_NE(spec, roster.end()) << shown[i];
        const size_t row = i / 3;
        const float column = static_cast<float>(i % 3) - 1, shift[] = {0, -1.0f, 1.0f};
        Dicer* side = i % 2 == 0 ? static_cast<Dicer*>(character) : opponent;
        const Vector3 at{column * 2.6f + shift[row], 0, 3.5f + 5 * static_cast<float>(row)};
        Monster* monster = Summon(shown[i], at, side);
        ASSERT_NE(monster, nullptr);
        monster->transform()->SetEulerAngles({0, 180, 0});
        placed.push_back({&*spec, monster});
    }
    StepFrames(2);
    const RenderPicture picture = Frame();
    Keep(picture, "roster");
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.spec->name);
        // The body, from above the legs to below the cap.
        const float size = p.spec->look.size, hover = p.spec->look.hover;
        const Vector3 feet = p.monster->transform()->position();
        const Platform::Vector2 low = InFrame(feet + Vector3{0, size * (hover + 0.3f), 0});
        const Platform::Vector2 high = InFrame(feet + Vector3{0, size * (hover + 0.9f), 0});
        ASSERT_GT(low.x, 0.05f);
        ASSERT_LT(low.x, 0.95f);
        const RenderPicture::Pixel skin{static_cast<int>(255 * p.spec->color.r), static_cast<int>(255 * p.spec->color.g),
                                        static_cast<int>(255 * p.spec->color.b)};
        // Lit from above and aside: the skin shows somewhat darker or lighter than authored.
        EXPECT_GT(picture.Share(low.x - 0.03f, low.x + 0.03f, high.y, low.y,
                                [&](const RenderPicture::Pixel& pixel) { return pixel.DistanceTo(skin) < 60; }),
                  0.1f);
    }
}

}  // namespace
}  // namespace Orvane::Testing
