// The score, question list, wrong list, category breakdown and testing.log of the
// results screen.
#include "results/score_report.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(results_percentage, divides_first_then_floors)
{
    const struct {
        int count, total, pct;
    } cases[] = {{7, 10, 70}, {2, 3, 66}, {29, 50, 57}, {1, 20, 5}, {10, 10, 100}, {0, 10, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(percentage(c.count, c.total), c.pct) << c.count << " of " << c.total;
    // Zero questions cannot be divided by; the error number must be err_overflow, not just any
    // app_error.
    try {
        percentage(0, 0);
        ADD_FAILURE() << "a quiz of no questions has no percentage";
    } catch (const app_error &e) {
        EXPECT_EQ(e.number, err_overflow);
    }
}

// Unlike percentage, 0 of 0 here gives a text of 0% and throws nothing; each percentage is
// right-aligned to width three, so 5 gains two leading spaces and 100 none.
TEST(results_category_score_text, pads_every_percentage_to_three_characters)
{
    const struct {
        int right, total;
        const char *text;
    } cases[] = {{0, 0, "  0% (0/0)"}, {1, 20, "  5% (1/20)"}, {7, 10, " 70% (7/10)"}, {2, 3, " 66% (2/3)"}, {12, 12, "100% (12/12)"}};
    for (const auto &c : cases)
        EXPECT_EQ(category_score_text(c.right, c.total), QString::fromLatin1(c.text));
}

// A line is the position, a ".)", the qid in brackets, two spaces and the question's text as plain
// text, with tags dropped, <br> turned into a space and entities decoded.
TEST(results_question_line, numbers_by_position_and_reads_back)
{
    const QString line = question_line(3, 412, QStringLiteral("Which <b>file</b>? 1.5 GB."));
    EXPECT_EQ(line, QStringLiteral(" 3.) [412]  Which file? 1.5 GB."));
    // The question's text on one line, as plain text.
    EXPECT_EQ(question_line(1, 9, QStringLiteral("What does this print?<br>grep -q root /etc/passwd 2&gt;&amp;1")),
              QStringLiteral(" 1.) [9]  What does this print? grep -q root /etc/passwd 2>&1"));
    // The dots inside the text, as in 1.5 or a.b, must not change the position read back.
    EXPECT_EQ(position_of_line(line), 3);
    EXPECT_EQ(position_of_line(question_line(12, 7, QStringLiteral("a.b"))), 12);
}

// Quiz C of a bank, ended early: positions 1 to 5 ask questions 3, 11, 7, 15, 19
// (quiz_start 3, step 4, shuffled); 15 and 19 were never graded.
struct results_quiz : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    void SetUp() override
    {
        quiz.quiz_start = 3;
        quiz.quiz_step = 4;
        quiz.quiz_length = 5;
        const int order[] = {1, 3, 2, 4, 5};
        // Result 1 counts as right and 2 as wrong; the filters below show that 3 is neither, so
        // questions 15 and 19 stay ungraded.
        const int results[] = {1, 2, 2, 3, 3};
        for (int p = 1; p <= 5; ++p) {
            quiz.ask_order[p] = order[p - 1];
            question_record &q = question_table[question_at(p)];
            // Question 7 gets a qid unlike its slot, so the lists show that they print the qid,
            // not the slot.
            q.qid = question_at(p) == 7 ? 412 : question_at(p);
            q.text = QStringLiteral("Q%1").arg(question_at(p));
            q.result = results[p - 1];
        }
    }
};

TEST_F(results_quiz, filters_keep_positions_and_count_only_wrong_answers_as_missed)
{
    const struct {
        int filter;
        QStringList lines;
    } cases[] = {
        {all_questions, {" 1.) [3]  Q3", " 2.) [11]  Q11", " 3.) [412]  Q7", " 4.) [15]  Q15", " 5.) [19]  Q19"}},
        {missed_questions, {" 2.) [11]  Q11", " 3.) [412]  Q7"}},
        {right_questions, {" 1.) [3]  Q3"}},
    };
    for (const auto &c : cases) {
        const question_list list = list_questions(c.filter);
        EXPECT_EQ(list.lines, c.lines) << c.filter;
        // The count is 2 under every filter, the two results of 2, and it never includes the
        // ungraded 15 and 19.
        EXPECT_EQ(list.missed_count, 2) << c.filter;
    }
}

TEST_F(results_quiz, wrong_list_holds_the_wrong_qids_in_quiz_sequence_and_nothing_stale)
{
    // Four stale entries are planted first; the rebuild must shrink the count and clear slot 3.
    test_descriptor.wrong_count = 4;
    for (int i = 1; i <= 4; ++i)
        test_descriptor.wrong_list[i] = 900 + i;
    rebuild_wrong_list();
    EXPECT_EQ(test_descriptor.wrong_count, 2);
    // Position 2 asks 11 and position 3 asks 7 (qid 412), so quiz order rather than slot order
    // puts 11 first.
    EXPECT_EQ(test_descriptor.wrong_list[1], 11);
    EXPECT_EQ(test_descriptor.wrong_list[2], 412);
    EXPECT_EQ(test_descriptor.wrong_list[3], 0);
}

TEST_F(results_quiz, a_position_beyond_the_table_is_left_out)
{
    // Position 2 held the wrong answer to question 11, so dropping it takes the missed count from
    // 2 to 1.
    quiz.ask_order[2] = 500; // question 3 + 499 x 4, past slot 1000
    const question_list list = list_questions(all_questions);
    EXPECT_EQ(list.lines.size(), 4);
    EXPECT_EQ(list.missed_count, 1);
}

TEST_F(results_quiz, breakdown_lists_named_categories_up_to_forty)
{
    // Category 2 has no name and is left out; category 3 is named but scored 0 of 0 and still
    // listed; category 41 lies past forty and is dropped although count says 41.
    category_table.has_categories = vb_true;
    category_table.count = 41;
    category_table.name[1] = QStringLiteral("Booting");
    category_table.cat_right[1] = 1;
    category_table.cat_total[1] = 20;
    category_table.name[3] = QStringLiteral("Unused");
    category_table.name[40] = QStringLiteral("Last");
    category_table.cat_right[40] = 3;
    category_table.cat_total[40] = 3;
    category_table.name[41] = QStringLiteral("Beyond forty");
    const category_breakdown b = build_category_breakdown();
    EXPECT_EQ(b.lines, QStringList({"  5% (1/20) Booting", "  0% (0/0) Unused", "100% (3/3) Last"}));
    EXPECT_EQ(b.module_scores, QStringList({"  5% (1/20)", "  0% (0/0)", "100% (3/3)"}));
    EXPECT_EQ(b.module_names, QStringList({"Booting", "Unused", "Last"}));
}

TEST_F(results_quiz, testing_log_has_both_sections_in_order)
{
    category_table.count = 2;
    category_table.name[1] = QStringLiteral("One");
    category_table.name[2] = QStringLiteral("Two");
    category_table.cat_total[1] = 3;
    // Slot 1000 is marked right but asked by no position, so the Correct Questions section below
    // must leave it out.
    question_table[1000].result = 1;
    write_testing_log_first_section();
    // The second section reports the wrong list, so it is rebuilt first; the count of 2 below
    // comes from that rebuild.
    rebuild_wrong_list();
    append_testing_log_second_section();

    QFile file(QStringLiteral("testing.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Chopping the last CRLF before splitting keeps an empty last element out of the count.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    // Heading, 2 categories, heading, 1001 results, count, heading, 1001 entries,
    // heading, the one question answered right.
    ASSERT_EQ(lines.size(), 1 + 2 + 1 + 1001 + 1 + 1 + 1001 + 1 + 1);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"Category Information", "One:  3", "Two:  0", "Question History", " 0 "}));
    EXPECT_EQ(lines[4 + 11], " 2 ");   // slot 11
    EXPECT_EQ(lines[4 + 15], " 3 ");   // slot 15, never graded
    EXPECT_EQ(lines[4 + 1000], " 1 "); // slot 1000
    const int second = 4 + 1001;
    EXPECT_EQ(lines[second], "NUMBER WRONG: 2");
    EXPECT_EQ(lines[second + 1], "Wrong Questions: ");
    EXPECT_EQ(lines.mid(second + 2, 4), QStringList({" 0 ", " 11 ", " 412 ", " 0 "}));
    EXPECT_EQ(lines.mid(second + 2 + 1001), QStringList({"Correct Questions", " 3 "}));
}

} // namespace
