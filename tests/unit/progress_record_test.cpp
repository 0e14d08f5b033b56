// A progress record: made from the quiz just finished, written as a line and read back;
// a line that is not a whole, plausible record is refused.
#include "progress/progress_record.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {

// The offset of one hour and a category name holding quotes and angle brackets check that the time
// zone, and characters JSON must escape, survive writing and reading.
progress_record sample()
{
    progress_record record;
    // An offset of 3600 seconds is written as +01:00, as the check on the line's text expects.
    record.finished = QDateTime(QDate(2026, 3, 29), QTime(1, 30, 5), Qt::OffsetFromUTC, 3600);
    record.kind = quiz_kind::saved_wrong;
    record.asked = 4;
    record.right = 3;
    record.score = 75;
    record.seconds = 312;
    record.answered = {5, 9, 13};
    record.categories = {{QStringLiteral("Booting \"and\" <the> Init System"), 2, 3}, {QStringLiteral("Shell Scripting"), 1, 1}};
    return record;
}

TEST(progress_record_line, reads_back_what_it_wrote)
{
    const progress_record record = sample();
    const QByteArray line = record_line(record);
    // The progress file is read line by line, so a written record must never contain a line feed.
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_TRUE(line.contains("\"finished\":\"2026-03-29T01:30:05+01:00\"")) << line.constData();
    const std::optional<progress_record> read = parse_record_line(line);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);
    // Beyond field equality, the same instant in epoch seconds shows that the offset keeps the
    // moment and not only the written text.
    EXPECT_EQ(read->finished.toSecsSinceEpoch(), record.finished.toSecsSinceEpoch());
    // Each kind's key maps back to the same kind, so no two kinds share a key.
    for (quiz_kind kind : all_quiz_kinds)
        EXPECT_EQ(kind_from_key(kind_key(kind)), kind);
}

TEST(progress_record_line, refuses_a_line_that_is_not_a_plausible_record)
{
    const QByteArray good = record_line(sample());
    // with() copies the good line and replaces one piece of it, so each case differs from a
    // readable line in a single field or in its length.
    const auto with = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    const struct {
        const char *name;
        QByteArray line;
    } cases[] = {
        {"torn", good.left(good.size() / 2)},
        {"empty", ""},
        {"not_an_object", "[1,2,3]"},
        {"unknown_kind", with("\"saved_wrong\"", "\"quiz_e\"")},
        {"bad_date", with("2026-03-29T01:30:05+01:00", "yesterday")},
        {"no_questions_asked", with("\"asked\":4", "\"asked\":0")},
        {"more_right_than_asked", with("\"right\":3", "\"right\":5")},
        {"score_above_100", with("\"score\":75", "\"score\":101")},
        {"fraction", with("\"right\":3", "\"right\":2.5")},
        {"number_as_text", with("\"right\":3", "\"right\":\"3\"")},
        {"huge_number", with("\"asked\":4", "\"asked\":1e308")},
        {"negative_time", with("\"seconds\":312", "\"seconds\":-1")},
        {"question_beyond_the_table", with("[5,9,13]", "[5,9,1001]")},
        {"more_answered_than_asked", with("[5,9,13]", "[5,9,13,17,21]")},
        {"answered_not_a_list", with("[5,9,13]", "{}")},
        {"category_more_right_than_asked", with("\"right\":1}", "\"right\":2}")},
        {"category_without_name", with("\"Shell Scripting\"", "\"  \"")},
        {"category_name_too_long", with("\"Shell Scripting\"", ('"' + QByteArray(201, 'x') + '"').constData())},
        {"missing_field", with("\"kind\":\"saved_wrong\",", "")},
    };
    // Without a good line that parses, every refusal below would pass for the wrong reason.
    ASSERT_TRUE(parse_record_line(good).has_value());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Shows that the replacement took place. A pattern no longer found in the written line
        // would leave the good line unchanged, and this check names that case.
        EXPECT_NE(c.line, good);
        EXPECT_FALSE(parse_record_line(c.line).has_value());
    }
}

struct finished_quiz : testing::Test {
    // take_quiz_a fills the globals quiz, category_table and question_table as a finished quiz A
    // would leave them. With start 1 and step 4, positions 1 to 4 map through question_at to
    // questions 1, 5, 9 and 13, as the answered check shows.
    program_sandbox sandbox;

    // Quiz A's first positions graded as given (1 right, 2 wrong, 3 never graded), the
    // categories counted as grading counts them.
    static void take_quiz_a(const std::vector<int> &results, const std::vector<int> &categories)
    {
        quiz.quiz_choice = 1;
        quiz.quiz_start = 1;
        quiz.quiz_step = 4;
        quiz.quiz_length = static_cast<int>(results.size());
        quiz.right_count = 0;
        category_table.has_categories = vb_true;
        category_table.count = 3;
        category_table.name[1] = QStringLiteral("Booting");
        category_table.name[2] = QStringLiteral("Logging");
        category_table.name[3] = QStringLiteral("Never Asked");
        // cat_total counts every position, graded or not; cat_right and right_count count only
        // results of 1.
        for (int p = 1; p <= quiz.quiz_length; ++p) {
            quiz.ask_order[p] = p;
            question_record &q = question_table[question_at(p)];
            q.result = results[p - 1];
            q.category = categories[p - 1];
            ++category_table.cat_total[q.category];
            category_table.cat_right[q.category] += q.result == 1 ? 1 : 0;
            quiz.right_count += q.result == 1 ? 1 : 0;
        }
    }
};

// The kind comes from four marks. quiz_choice 3, 5 and 6 give quiz_c, all_questions and
// final_exam. The category mark turns choice 5 into categories. wrong_requested with choice 2
// gives saved_wrong. A retake_wrong of 1 wins over the category mark and gives retake.
TEST_F(finished_quiz, kind_follows_how_the_quiz_was_built)
{
    const struct {
        const char *name;
        int choice, retake_wrong, only_wrong, category_quiz;
        quiz_kind kind;
    } cases[] = {
        {"quiz_c", 3, 0, wrong_not_requested, vb_false, quiz_kind::quiz_c},
        {"all_questions", 5, 0, wrong_not_requested, vb_false, quiz_kind::all_questions},
        {"final_exam", 6, 0, wrong_not_requested, vb_false, quiz_kind::final_exam},
        {"categories", 5, 0, wrong_not_requested, vb_true, quiz_kind::categories},
        {"wrong_last_time", 2, 0, wrong_requested, vb_false, quiz_kind::saved_wrong},
        // A retake sets both marks and may follow a category quiz, whose mark stays.
        {"retake_after_categories", 5, 1, wrong_requested, vb_true, quiz_kind::retake},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        quiz.quiz_choice = c.choice;
        quiz.retake_wrong = c.retake_wrong;
        quiz.only_wrong_requested = c.only_wrong;
        category_table.category_quiz = c.category_quiz;
        EXPECT_EQ(finished_quiz_kind(), c.kind);
    }
}

TEST_F(finished_quiz, record_holds_the_results_screen_figures_and_the_questions_answered)
{
    // Positions 1 and 3 are right, 2 is wrong and 4 was never graded; they fall in categories 1,
    // 2, 1 and 1.
    take_quiz_a({1, 2, 1, 3}, {1, 2, 1, 1});
    quiz.only_wrong_requested = wrong_not_requested;
    quiz.quiz_started_at = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0));
    // The score is passed in, not worked out. The seconds run from quiz_started_at to the given
    // finish: 9:00:00 to 9:04:10 is 250.
    const progress_record record = finished_quiz_record(50, QDateTime(QDate(2026, 1, 5), QTime(9, 4, 10)));
    EXPECT_EQ(record.kind, quiz_kind::quiz_a);
    EXPECT_EQ(record.asked, 4);
    // Two right: positions 1 and 3.
    EXPECT_EQ(record.right, 2);
    EXPECT_EQ(record.score, 50);
    EXPECT_EQ(record.seconds, 250);
    EXPECT_EQ(record.answered, (QList<int>{1, 5, 9})); // position 4, question 13, was never graded
    // The questions answered in each category; the results screen's breakdown also counts
    // question 13, never reached. A category the quiz did not ask is left out.
    EXPECT_EQ(category_table.cat_total[1], 3);
    // Booting holds positions 1, 3 and 4, and position 4 was never graded, so the record keeps 2
    // of 2 while cat_total stays 3. Logging's one wrong answer gives 0 of 1. Never Asked has no
    // positions and is absent.
    EXPECT_EQ(record.categories, (QList<category_result>{{QStringLiteral("Booting"), 2, 2}, {QStringLiteral("Logging"), 0, 1}}));

    // With has_categories off, the list is empty even though the quiz's category totals stay set.
    category_table.has_categories = vb_false;
    EXPECT_TRUE(finished_quiz_record(50, QDateTime::currentDateTime()).categories.isEmpty());
}

} // namespace
