/*
 * Checks that the memo hands back a stored answer for exactly the point and box it was stored
 * under and for nothing close to them. One test stores a single question and asks all its near
 * twins; the other stores more questions than fit and checks whatever is left. Each expected
 * answer is computed from the question's index, so an answer given to the wrong question shows up
 * by its values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nav/NavNearestMemo.h"

namespace Orvane::Testing {
namespace {

using Platform::NavNearestMemo;
using Platform::Vector3;

struct Question {
    Vector3 point;
    Vector3 halfExtents;
};

// Questions that differ from the first in one number only, by the smallest step a float takes.
std::vector<Question> NearTwins() {
    const Vector3 point{1.25f, 0, -3.5f};
    const Vector3 box{0.6f, 2, 0.6f};
    std::vector<Question> questions{{point, box}};
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 nudged = point;
        // A step towards 1e9 always goes up: -3.5 moves slightly closer to zero, and the 0 on the
        // y axis becomes the tiniest positive float. A lookup that rounds or allows a tolerance
        // would take such pairs for the same question.
        nudged[axis] = std::nextafter(nudged[axis], 1e9f);
        questions.push_back({nudged, box});
        Vector3 wider = box;
        wider[axis] = std::nextafter(wider[axis], 1e9f);
        questions.push_back({point, wider});
    }
    return questions;
}

// Index 4 gives found, polygon 1004 and position (4, 0.5, -4). Every third index, starting at 0,
// gives "not found", which the memo has to remember as an answer too, distinct from having no
// entry.
NavNearestMemo::Answer AnswerFor(size_t index) {
    return {index % 3 != 0, 1000 + index, {static_cast<float>(index), 0.5f, -static_cast<float>(index)}};
}

void ExpectAnswer(const NavNearestMemo::Answer& got, const NavNearestMemo::Answer& expected) {
    EXPECT_EQ(got.found, expected.found);
    EXPECT_EQ(got.polygon, expected.polygon);
    EXPECT_EQ(got.position, expected.position);
}

TEST(NavNearestMemoTest, AnswersOnlyTheVeryQuestionItWasTold) {
    const std::vector<Question> questions = NearTwins();
    for (size_t told = 0; told < questions.size(); ++told) {
        NavNearestMemo memo;
        memo.Remember(questions[told].point, questions[told].halfExtents, AnswerFor(told));
        for (size_t asked = 0; asked < questions.size(); ++asked) {
            SCOPED_TRACE("told " + std::to_string(told) + ", asked " + std::to_string(asked));
            const auto answer = memo.Find(questions[asked].point, questions[asked].halfExtents);
            ASSERT_EQ(answer.has_value(), asked == told);
            if (answer) ExpectAnswer(*answer, AnswerFor(told));
        }
    }
}

TEST(NavNearestMemoTest, ManyQuestionsNeverGetEachOthersAnswers) {
    // More questions than the memo keeps, so that newer ones take older ones' places.
    std::vector<Question> questions;
    // Column i % 71 and row i / 71 make every point different: i = 72 lands on (0.37, 0, 0.53).
    for (int i = 0; i < 5000; ++i)
        questions.push_back({{static_cast<float>(i % 71) * 0.37f, 0, static_cast<float>(i / 71) * 0.53f}, {0.6f, 2, 0.6f}});
    NavNearestMemo memo;
    for (size_t i = 0; i < questions.size(); ++i) memo.Remember(questions[i].point, questions[i].halfExtents, AnswerFor(i));
    size_t kept = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
        const auto answer = memo.Find(questions[i].point, questions[i].halfExtents);
        // An overwritten question may come back empty; what it must not do is come back with
        // another question's answer.
        if (!answer) continue;
        ++kept;
        SCOPED_TRACE(i);
        ExpectAnswer(*answer, AnswerFor(i));
    }
    // The latest question is always there to be found again.
    EXPECT_TRUE(memo.Find(questions.back().point, questions.back().halfExtents).has_value());
    EXPECT_GT(kept, 0u);
}

}  // namespace
}  // namespace Orvane::Testing
