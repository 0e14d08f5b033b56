/*
 * These tests set up a quiz without any window: cleaning typed names, choosing one of quizzes A to
 * D or a whole-bank quiz, building and shuffling the ask order, quizzes of wrong answers from a
 * results file or the descriptor's wrong list, category quizzes, reading results files and the
 * minute box. The fixture numbers a 335-question bank into four quizzes that interleave with a
 * stride of 4. choose() sets quiz_length before choose_quiz, and build_ask_order must run before
 * question_at reads positions. Results files are written under results_file_name in the working
 * folder, then load_last_results reads them into quiz.last_results.
 */
#include "quiz/selection.h"
#include "quiz/session.h"
#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A 335-question bank numbered into quizzes A to D as start-up numbers it, and the
// setup screen's load done: the bank's own count, nothing graded.
struct setup_selection : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    void SetUp() override
    {
        // Both ids are set so results file names begin "48101.", as the trailing-blank test
        // expects.
        test_descriptor.test_id = test_descriptor.catalogue_id = QStringLiteral("48101");
        // 335 questions give 83.75 per quiz: quizzes A to C reach an 84th question and D stops at
        // 83.
        test_descriptor.question_count = quiz.bank_question_count = 335;
        number_bank_into_quizzes();
        // 99 means no only-wrong quiz was asked for; build_ask_order writes it back when no
        // question is marked wrong.
        quiz.only_wrong_requested = 99;
        quiz.student_name = QStringLiteral("STUDENT");
    }

    // Quiz 1 to 6 with the count label showing `count` (83 per quiz, 335 in all).
    static void choose(int choice, int count)
    {
        // quiz_length is set first so the count label reaches choose_quiz along with the bank
        // total of 335.
        quiz.quiz_length = count;
        choose_quiz(choice, 335, count);
    }
    // Returns the question number at each position 1 to quiz_length.
    static std::vector<int> asked()
    {
        std::vector<int> questions;
        for (int p = 1; p <= quiz.quiz_length; ++p)
            questions.push_back(question_at(p));
        return questions;
    }
    static void write_results(const QByteArray &content)
    {
        QFile file(results_file_name(quiz.student_name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A results file as the quiz end writes it: " 1, 5" for a question marked wrong.
    static QByteArray results_with_wrong(QSet<int> wrong)
    {
        QByteArray content;
        for (int q = 1; q <= 1000; ++q)
            content += (wrong.contains(q) ? " 1, " : " 0, ") + QByteArray::number(q) + "\r\n";
        return content;
    }
};

TEST(setup_names, keeps_letters_digits_and_blanks)
{
    // Letters and digits are kept in upper case and everything else becomes a blank, the non-ASCII
    // "í" included. An empty or all-blank name becomes STUDENT, and a trailing blank is kept.
    const std::pair<const char *, const char *> cases[] = {
        {"", "STUDENT"},
        {"   ", "STUDENT"},
        {"o'brien-2", "O BRIEN 2"},
        {"!!!", "   "}, // the emptiness test comes before the cleaning
        {"bob ", "BOB "},
        {"Ana María", "ANA MAR A"},
        {"../x", "   X"},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(cleaned_student_name(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

TEST_F(setup_selection, a_trailing_blank_stays_in_the_results_file_name)
{
    EXPECT_EQ(results_file_name(cleaned_student_name(QStringLiteral("bob "))), QStringLiteral("48101.BOB .results"));
}

TEST_F(setup_selection, quiz_b_asks_every_fourth_question_and_marks_its_stride)
{
    // Quiz B starts at 2 with a stride of 4: 2, 6, 10, 14, 18.
    choose(2, 5);
    ASSERT_EQ(build_ask_order(), build_outcome::built);
    EXPECT_EQ(asked(), (std::vector<int>{2, 6, 10, 14, 18}));
    mark_questions_in_quiz();
    mark_quiz_in_last_results();
    // Questions 1 to step × length = 4 × 5 = 20 get result 3, so 1 and 20 are marked and 21 is
    // not.
    EXPECT_EQ(question_table[20].result, 3);
    EXPECT_EQ(question_table[1].result, 3);
    EXPECT_EQ(question_table[21].result, 0);
    // Asked questions get "1" in last_results; question 3 is not in Quiz B and keeps the empty
    // value, since no results were loaded.
    EXPECT_EQ(quiz.last_results[18], QStringLiteral("1"));
    EXPECT_EQ(quiz.last_results[3], QString()); // not of the quiz
}

TEST_F(setup_selection, the_whole_bank_options_ask_every_question_in_order)
{
    // Choices 5 and 6 both ask all 335 questions in bank order.
    for (int choice : {5, 6}) {
        choose(choice, 335);
        ASSERT_EQ(build_ask_order(), build_outcome::built);
        std::vector<int> all(335);
        for (int q = 1; q <= 335; ++q)
            all[q - 1] = q;
        EXPECT_EQ(asked(), all) << choice;
    }
    // A count lowered below the total is kept.
    choose(5, 100);
    EXPECT_EQ(quiz.quiz_length, 100);
    EXPECT_EQ(quiz.quiz_step, 1);
}

TEST_F(setup_selection, quiz_shuffles_draw_from_the_whole_quiz)
{
    // The comma runs choose first, then reads the range: 335 / 4 = 83.75 for Quiz A and all 335
    // for the whole bank.
    EXPECT_DOUBLE_EQ((choose(1, 83), shuffle_range()), 83.75);
    EXPECT_DOUBLE_EQ((choose(5, 335), shuffle_range()), 335);
    for (int choice = 1; choice <= 4; ++choice) {
        QSet<int> drawn;
        // 40 seeds each shuffle a 20-question quiz; drawn collects every position any seed chose.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            set_random_base_seed(seed);
            choose(choice, 20);
            build_ask_order();
            shuffle_ask_order();
            QSet<int> positions;
            for (int p = 1; p <= quiz.quiz_length; ++p) {
                positions.insert(quiz.ask_order[p]);
                drawn.insert(quiz.ask_order[p]);
                ASSERT_LE(question_at(p), 335) << "quiz " << choice;
            }
            EXPECT_EQ(positions.size(), 20); // each position once
        }
        EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 1);
        // The question at position p of quiz d is d + 4(p − 1), so Quiz D's 84th would be 4 + 332
        // = 336, past the bank; quizzes A to C may draw position 84.
        EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), 84);
        // Positions beyond the 20 asked are drawn in; Quiz D's 84th (question 336) is not.
        EXPECT_GT(*std::max_element(drawn.begin(), drawn.end()), 70) << choice;
        EXPECT_EQ(drawn.contains(84), choice != 4) << choice;
    }
}

TEST_F(setup_selection, saved_wrong_asks_the_marked_questions_of_the_quiz_in_order)
{
    // Quiz A holds 1, 5, 9 and so on, so 5 and 9 are asked and 6, a Quiz B question, is left out.
    write_results(results_with_wrong({5, 9, 6}));
    load_last_results();
    choose(1, 10);
    quiz.only_wrong_requested = 1;
    ASSERT_EQ(build_ask_order(), build_outcome::built);
    // With questions marked wrong, the request stays at 1.
    EXPECT_EQ(quiz.only_wrong_requested, 1);
    EXPECT_EQ(asked(), (std::vector<int>{5, 9})); // 6 belongs to Quiz B
    mark_quiz_in_last_results();
    EXPECT_EQ(quiz.last_results[1], QStringLiteral("1")); // positions 1 and 2: questions 1 and 5
    EXPECT_EQ(quiz.last_results[5], QStringLiteral("1"));
    EXPECT_EQ(quiz.last_results[9], QStringLiteral("1"));
    EXPECT_EQ(quiz.last_results[13], QStringLiteral("0"));
}

TEST_F(setup_selection, saved_wrong_with_nothing_marked_builds_the_ordinary_quiz)
{
    // Both a missing file and one with no question marked fall back to the ordinary quiz.
    const std::pair<const char *, QByteArray> cases[] = {{"no file", {}}, {"all zero", results_with_wrong({})}};
    for (const auto &[what, content] : cases) {
        QFile::remove(results_file_name(quiz.student_name));
        if (!content.isEmpty())
            write_results(content);
        load_last_results();
        choose(3, 10);
        quiz.only_wrong_requested = 1;
        ASSERT_EQ(build_ask_order(), build_outcome::built) << what;
        EXPECT_EQ(quiz.only_wrong_requested, 99) << what; // so the quiz start shuffles
        // Quiz C starts at 3 with a stride of 4.
        EXPECT_EQ(asked(), (std::vector<int>{3, 7, 11, 15, 19, 23, 27, 31, 35, 39})) << what;
        // The order is filled beyond the quiz out to the bank's end.
        EXPECT_EQ(quiz.ask_order[335], 335) << what;
    }
}

TEST_F(setup_selection, immediate_wrong_takes_the_wrong_list_of_the_quiz)
{
    // The wrong list is 11, 3, 6 for Quiz C (3, 7, 11 and so on): 11 and 3 are kept in list order,
    // 6 is dropped and the count falls to 2. Start and step become 1.
    const int wrong[] = {11, 3, 6};
    for (int i = 1; i <= 3; ++i)
        test_descriptor.wrong_list[i] = wrong[i - 1];
    test_descriptor.wrong_count = 3;
    choose(3, 83);
    quiz.only_wrong_requested = 1;
    quiz.retake_wrong = 1;
    ASSERT_EQ(build_ask_order(), build_outcome::built);
    EXPECT_EQ(asked(), (std::vector<int>{11, 3})); // 6 is of Quiz B
    EXPECT_EQ(test_descriptor.wrong_count, 2);
    EXPECT_EQ(quiz.quiz_start, 1);
    EXPECT_EQ(quiz.quiz_step, 1);

    // After a whole-bank quiz the list is taken whole.
    test_descriptor.wrong_list[3] = 6;
    test_descriptor.wrong_count = 3;
    choose(5, 335);
    build_ask_order();
    EXPECT_EQ(asked(), (std::vector<int>{11, 3, 6}));

    // An empty wrong list builds nothing and reports nothing_wrong.
    test_descriptor.wrong_count = 0;
    EXPECT_EQ(build_ask_order(), build_outcome::nothing_wrong);
}

TEST_F(setup_selection, a_category_quiz_keeps_the_questions_of_the_chosen_categories)
{
    // " Networking" and "NETWORKING " must match "networking" once blanks are trimmed and case is
    // ignored.
    category_table.count = 3;
    category_table.name[1] = QStringLiteral(" Networking");
    category_table.name[2] = QStringLiteral("Storage");
    category_table.name[3] = QStringLiteral("NETWORKING ");
    for (int q = 1; q <= 335; ++q)
        question_table[q].category = q % 3 + 1; // 1: categories 2, 3, 1, 2, 3, 1 ...
    question_table[1].category = 0;             // counts as category 1
    category_table.category_quiz = vb_true;

    mark_selected_categories({QStringLiteral("networking")});
    EXPECT_EQ(category_table.cat_selected[1], vb_true);
    EXPECT_EQ(category_table.cat_selected[2], vb_false);
    EXPECT_EQ(category_table.cat_selected[3], vb_true); // the same name, by case and blanks

    category_table.cat_selected[3] = vb_false;
    // With only category 1 selected, the quiz keeps q % 3 == 0, that is 3, 6 and so on up to 333,
    // which is 111 questions, plus question 1 from category 0: 112 in all.
    choose(5, 335);
    build_ask_order();
    const std::vector<int> questions = asked();
    ASSERT_EQ(questions.size(), 112u);
    EXPECT_EQ(questions[0], 1);
    EXPECT_EQ(questions[1], 3);
    EXPECT_EQ(questions.back(), 333);

    // With no category selected the quiz is empty.
    category_table.cat_selected[1] = vb_false;
    choose(5, 335);
    build_ask_order();
    EXPECT_EQ(quiz.quiz_length, 0);
}

TEST_F(setup_selection, the_results_file_is_read_by_its_first_fields)
{
    // Only the first two fields of a record are read, quoted or plain, with or without blanks
    // around the comma and with CR LF or LF alone. The cut-short record " 1" sets nothing, so
    // question 4 stays "0".
    const std::pair<const char *, QByteArray> cases[] = {
        {"as written", " 1, 1\r\n 0, 2\r\n 1, 3\r\n"},
        {"quoted and plain", "\"1\",1\r\n0,2\n1 ,3"},
        {"a record cut short", " 1, 1\r\n 0, 2\r\n 1, 3\r\n 1"},
    };
    for (const auto &[what, content] : cases) {
        write_results(content);
        load_last_results();
        EXPECT_EQ(quiz.last_results[1], QStringLiteral("1")) << what;
        EXPECT_EQ(quiz.last_results[2], QStringLiteral("0")) << what;
        EXPECT_EQ(quiz.last_results[3], QStringLiteral("1")) << what;
        EXPECT_EQ(quiz.last_results[4], QStringLiteral("0")) << what;
    }
    // The file is found without regard to case; a name reaching out of the folder has none.
    quiz.student_name = QStringLiteral("student");
    load_last_results();
    EXPECT_EQ(quiz.last_results[1], QStringLiteral("1"));
    quiz.student_name = QStringLiteral("x/../STUDENT");
    load_last_results();
    EXPECT_EQ(quiz.last_results[1], QStringLiteral("0"));
    quiz.student_name = QStringLiteral("STUDENT");
}

TEST(setup_minute_box, takes_the_leading_number_rounded_to_even)
{
    // The leading number is taken and rounded half to even (2.5 gives 2, 3.5 gives 4). Trailing
    // text is ignored, a negative number is kept and text with no number gives 0.
    const std::pair<const char *, int> cases[] = {{"30", 30}, {"600", 600}, {"0", 0}, {"-5", -5}, {"abc", 0},
                                                  {"", 0},    {"2.5", 2},   {"3.5", 4}, {"12 min", 12}};
    for (const auto &[text, minutes] : cases)
        EXPECT_EQ(minutes_in_box(QString::fromLatin1(text)), minutes) << text;
    // 40000 throws app_error rather than returning a value.
    EXPECT_THROW(minutes_in_box(QStringLiteral("40000")), app_error);
}

} // namespace
