// The overview's rows and the question Finish asks.
#include "banks/globals.h"
#include "banks/records.h"
#include "runner/review_list.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {

// Position p shows slot 10 plus ask_order[p]. For example, position 1 asks 3, so it shows slot 13,
// and position 5 asks 4, so it shows slot 14.
struct review_list_test : testing::Test {
    program_sandbox sandbox;
    // Five positions asked in the order 3, 1, 5, 2, 4 of slots 11 to 15.
    void SetUp() override
    {
        quiz.quiz_start = 11;
        quiz.quiz_step = 1;
        quiz.quiz_length = 5;
        const int order[] = {3, 1, 5, 2, 4};
        for (int p = 1; p <= 5; ++p) {
            quiz.ask_order[p] = order[p - 1];
            // Each slot's text names its order number, so a row's text_start identifies the slot
            // behind it.
            question_table[10 + order[p - 1]].text = QStringLiteral("Question %1").arg(order[p - 1]);
        }
    }
    // Collects each row's position in the order review_rows returns them.
    static std::vector<int> positions(review_filter filter)
    {
        std::vector<int> found;
        for (const review_row &row : review_rows(filter))
            found.push_back(row.position);
        return found;
    }
};

TEST_F(review_list_test, each_way_of_answering_counts_and_nothing_else_does)
{
    const struct {
        const char *name;
        const char *marker;
        int chosen;   // answer place ticked, 0 for none
        const char *typed;
        int result;
        bool answered;
    } cases[] = {
        {"nothing", "", 0, "", 3, false},
        {"a_choice", "", 2, "", 3, true},
        {"typed_text", "", 0, "ls", 3, true},
        {"typed_blanks_only", "", 0, "   ", 3, false},
        {"exercise_graded", "xxsim", 0, "", 2, true},
        {"exercise_not_yet_graded", "xxsim", 0, "", 3, false},
        // Its choices are made on the page, as any question's are.
        {"winsim_choice", "winsim", 1, "", 3, true},
        {"winsim_graded_without_choice", "winsim", 0, "", 1, false},
    };
    // Every case reuses slot 13, so chosen, typed_answer and result are reset each time. One case
    // cannot leak into the next.
    for (const auto &c : cases) {
        question_record &slot = question_table[13]; // position 1
        slot.diagram[1] = QString::fromLatin1(c.marker);
        // Blanks-only text does not count as typed. A "xxsim" exercise counts only with result 2,
        // not 3, and "winsim" counts a choice but not result 1 without one.
        slot.chosen.fill(0);
        if (c.chosen)
            slot.chosen[c.chosen] = 1;
        slot.typed_answer = QString::fromLatin1(c.typed);
        slot.result = c.result;
        EXPECT_EQ(position_answered(1), c.answered) << c.name;
    }
}

TEST_F(review_list_test, filters_keep_quiz_order_and_the_count_names_both)
{
    // Position 1 is answered by a choice and position 4 by typing, which leaves positions 2, 3 and
    // 5 unanswered.
    question_table[13].chosen[1] = 1; // position 1
    question_table[12].typed_answer = QStringLiteral("x"); // position 4
    quiz.marked[2] = 1;
    quiz.marked[4] = 1;

    EXPECT_EQ(positions(review_filter::all), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(positions(review_filter::unanswered), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(positions(review_filter::marked), (std::vector<int>{2, 4}));
    // Row index 1 is position 2, which shows slot 11, hence "Question 1". It is unanswered and
    // marked.
    const review_row second = review_rows(review_filter::all)[1];
    EXPECT_EQ(second.text_start, QStringLiteral("Question 1"));
    EXPECT_FALSE(second.answered);
    EXPECT_TRUE(second.marked);
    // Both counts from the filters above appear in the Finish question: 3 unanswered and 2 marked.
    EXPECT_EQ(finish_question(), QStringLiteral("3 unanswered, 2 marked. End and grade the quiz now?"));
}

TEST_F(review_list_test, the_text_start_is_plain_words_cut_short)
{
    // Tags, the non-breaking space entity, the line break and the image are dropped. The &lt; and
    // &gt; entities become the characters they stand for.
    question_table[13].text = QStringLiteral("<b>Which</b>&nbsp;command\r\n<img src=\"x.gif\"> lists &lt;files&gt;?");
    EXPECT_EQ(review_rows(review_filter::all)[0].text_start, QStringLiteral("Which command lists <files>?"));
    question_table[13].text = QString(100, QLatin1Char('w'));
    const QString cut = review_rows(review_filter::all)[0].text_start;
    // A 100-character text comes out as 70 characters, counting the closing ellipsis character.
    EXPECT_EQ(cut.size(), 70);
    EXPECT_TRUE(cut.endsWith(QChar(u'\u2026')));
}

} // namespace

// Finish grades what the overview counts as answered and was taken without a grading, and
// a taken answer that replaces an earlier verdict; a page left blank stays unanswered.
TEST_F(review_list_test, finish_grades_answers_taken_since_their_last_grading)
{
    const struct {
        const char *name;
        int waiting;  // answer_ungraded
        int chosen;   // answer place ticked, 0 for none
        const char *typed;
        int result;
        bool graded;
    } cases[] = {
        {"a_choice_taken", 1, 2, "", 3, true},
        {"text_taken", 1, 0, "ls", 3, true},
        {"a_choice_graded_since", 0, 2, "", 1, false},
        {"blank_never_graded", 1, 0, "  ", 3, false},
        {"blank_replacing_a_verdict", 1, 0, "", 1, true},
        {"never_taken", 0, 0, "", 3, false},
    };
    // Each case reuses slot 14 (position 5) and clears every waiting flag first, so only this
    // case's flag is set.
    for (const auto &c : cases) {
        question_record &slot = question_table[14]; // position 5
        slot.chosen.fill(0);
        if (c.chosen)
            slot.chosen[c.chosen] = 1;
        slot.typed_answer = QString::fromLatin1(c.typed);
        slot.result = c.result;
        quiz.answer_ungraded.fill(0);
        quiz.answer_ungraded[5] = c.waiting;
        EXPECT_EQ(positions_awaiting_grading(), c.graded ? std::vector<int>{5} : std::vector<int>{}) << c.name;
    }
    // The last case left position 5 never taken, so only positions 2 and 4 should come back,
    // listed in quiz order.
    quiz.answer_ungraded[2] = 1;
    question_table[11].chosen[1] = 1; // position 2
    quiz.answer_ungraded[4] = 1;
    question_table[12].typed_answer = QStringLiteral("x"); // position 4
    EXPECT_EQ(positions_awaiting_grading(), (std::vector<int>{2, 4})) << "in quiz order";
}
