/*
 * Throws dice of every face count onto a floor with real physics and checks that each reports one
 * result, the face that points up. The expected face is worked out separately, from the
 * polyhedron's directions and the body's rotation, at the moment the die resolves. Each round
 * seeds the random numbers, throws eight dice, waits for them all, compares and then removes them.
 * The comparison relies on the polyhedron's values and the die's faces being in the same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/DiceBuilder.h"
#include "content/DicePolyhedra.h"
#include "dice/TestDice.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// Index of the value whose outward direction points most nearly up for a body turned by `rotation`; ties go to the
// earlier value.
int ExpectedValue(const Content::DicePolyhedron& solid, const Platform::Quaternion& rotation) {
    int best = 0;
    // The height of a unit direction is never below -1, so the first value always replaces this
    // start.
    float bestUp = -2;
    for (size_t k = 0; k < solid.values.size(); ++k) {
        const float up = (rotation * solid.values[k].normal).y;
        if (up > bestUp) {
            bestUp = up;
            best = static_cast<int>(k);
        }
    }
    return best;
}

// Gives -1 for a face that does not belong to this die.
int IndexOf(const Dice& dice, const Face* face) {
    for (size_t k = 0; k < dice.Faces().size(); ++k)
        if (dice.Faces()[k] == face) return static_cast<int>(k);
    return -1;
}

class DiceSettleTest : public SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int DICE_PER_ROUND = 8;
    static constexpr int ROUNDS = 5;
    // Eight dice start in a row from x = -24 to x = 18, with enough room between them to keep one
    // throw from disturbing the next.
    static constexpr float SPACING = 6.0f;
    static constexpr int MAX_FRAMES = 60 * 12;

    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* floor = Create("Floor");
        // The box is 1 thick and centred at -0.5, so its upper side lies at y = 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({200, 1, 200});
        diceTemplate = Content::DiceBuilder::Build<TestDice>(GetParam());
        ASSERT_TRUE(Content::MakeDicePolyhedron(GetParam(), Content::DiceBuilder::DICE_SIZE, solid));
    }

    using GameObject = Platform::GameObject;
    std::unique_ptr<GameObject> diceTemplate;
    Content::DicePolyhedron solid;
};

TEST_P(DiceSettleTest, EveryThrowResolvesOnceToTheFacePointingUp) {
    int agreed = 0;
    int thrown = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // The seeds 1000 to 1004 make the starting turns and throws of each round repeatable.
        Platform::Random::InitState(1000 + static_cast<uint64_t>(round));
        std::vector<TestDice*> dice;
        std::vector<int> expected(DICE_PER_ROUND, -1);
        for (int i = 0; i < DICE_PER_ROUND; ++i) {
            const Vector3 start{SPACING * static_cast<float>(i - DICE_PER_ROUND / 2), 1.5f, 0};
            auto* die = Platform::Instantiate(*diceTemplate->GetComponent<TestDice>(), start,
                                              Platform::Quaternion::Euler(Platform::Random::Range(0.0f, 360.0f),
                                                                          Platform::Random::Range(0.0f, 360.0f), 0));
            die->gameObject()->SetActive(true);
            // The expected face is taken inside the callback because the die may move or shrink
            // afterwards. The rotation is read from child 0, the body that holds the faces. The
            // callback refers to `expected`, so the dice must be gone before the round ends.
            die->onSummon = [this, &expected, i](TestDice& self, Face*) {
                expected[static_cast<size_t>(i)] = ExpectedValue(solid, self.transform()->GetChild(0)->rotation());
                EXPECT_LT(self.GetComponent<Platform::Rigidbody>()->velocity().magnitude(), Dice::THRESHOLD_SPEED);
                EXPECT_LT(self.transform()->position().y, Content::DiceBuilder::DICE_SIZE * 2) << "resolved in the air";
            };
            dice.push_back(die);
        }
        StepFrames(1);
        // As a dicer throws: its forward (any heading here) with a sideways offset along world x.
        for (TestDice* die : dice) {
            // The sine and cosine give a forward direction of length 1 at any angle of the full
            // circle.
            const float heading = Platform::Random::Range(0.0f, 6.2831853f);
            die->Throw({std::sin(heading) + Platform::Random::Range(-1.0f, 1.0f), 0, std::cos(heading)});
        }
        int frames = 0;
        const auto allResolved = [&] {
            for (TestDice* die : dice)
                if (die->summons == 0) return false;
            return true;
        };
        // A die that never settles ends the wait after 720 frames and then fails the check on its
        // count of results.
        while (!allResolved() && frames < MAX_FRAMES) {
            StepFrames(1);
            ++frames;
        }
        // The extra second would reveal a die that resolves a second time.
        StepSeconds(1.0f);
        for (int i = 0; i < DICE_PER_ROUND; ++i) {
            TestDice* die = dice[static_cast<size_t>(i)];
            ++thrown;
            ASSERT_EQ(die->summons, 1) << "round " << round << " die " << i;
            ASSERT_NE(die->result, nullptr);
            if (IndexOf(*die, die->result) == expected[static_cast<size_t>(i)]) ++agreed;

            Platform::Object::Destroy(die->gameObject());
        }
        // One more frame carries out the destruction, so the next round starts on an empty floor
        // and no callback outlives this round's vector.
        StepFrames(1);
    }
    std::printf("[ D%-2d ] %d / %d throws report the face pointing up (%.1f %%)\n", GetParam(), agreed, thrown,
                100.0 * agreed / thrown);
    EXPECT_EQ(agreed, thrown);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, DiceSettleTest, ::testing::ValuesIn(Content::DiceBuilder::FACE_COUNTS),
                         [](const ::testing::TestParamInfo<int>& info) { return "D" + std::to_string(info.param); });

}  // namespace
}  // namespace Orvane::Testing
