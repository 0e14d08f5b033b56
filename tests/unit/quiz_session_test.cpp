// The quiz session without any window: the bank numbered into quizzes, a fresh question
// table, a quiz built from a request, and a position prepared for display.
#include "quiz/preparation.h"
#include "quiz/session.h"
#include "banks/known_banks.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "tests/support/working_folder.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Eight questions, one of each way of answering and one exercise of each kind.
const char *fixture_bank = R"({
  "test_id": "48101", "catalogue_id": "48101", "test_name": "Fixture", "test_title": "Fixture Title",
  "release": "1.0", "description": "d", "author_email": "a@x", "feedback_email": "f@x",
  "categories": ["One"],
  "questions": [
    {"kind": "single_answer", "category": 1, "text": "Q1", "answers": ["a", "b", "c", "d"], "correct": [2],
     "explanation": "e", "clue": "a hint", "exhibit": ["show.txt", "picture.gif", "more.TXT"], "diagram": ["net.gif", "1900", "lan.gif"]},
    {"kind": "multi_answer", "category": 1, "text": "Q2", "answers": ["a", "b", "c", "d"], "correct": [1, 3], "explanation": "e"},
    {"kind": "fill_in_the_blank", "category": 1, "text": "Q3", "answers": ["ls", "dir", "x", "y"], "correct": [1], "explanation": "e"},
    {"kind": "single_answer", "category": 1, "text": "Q4", "answers": ["a", "b"], "correct": [1], "explanation": "e", "diagram": ["xxxdnd"]},
    {"kind": "single_answer", "category": 1, "text": "Q5", "answers": ["a"], "correct": [], "explanation": "e", "diagram": ["xxxmssim"]},
    {"kind": "single_answer", "category": 1, "text": "Q6", "answers": ["a"], "correct": [], "explanation": "e", "diagram": ["xxxmssim2"]},
    {"kind": "single_answer", "category": 1, "text": "Configure it", "answers": [" [hostname]R1 ", "", "ip=1"], "correct": [],
     "explanation": "e", "clue": "Look", "diagram": ["xxsim"]},
    {"kind": "single_answer", "category": 1, "text": "Q8", "answers": ["a", "b"], "correct": [1], "explanation": "e", "diagram": ["winsim"]}
  ]})";

struct quiz_session : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    // The bank and command line come before the table is reloaded and numbered; seed 7 fixes every
    // shuffle in these tests.
    void SetUp() override
    {
        use_fixture_bank(fixture_bank);
        set_command_line(QStringLiteral("48101"));
        app_state.app_dir = QDir::currentPath() + QLatin1Char('/');
        set_random_base_seed(7);
        reload_question_table();
        number_bank_into_quizzes();
        test_descriptor.catalogue_id = test_descriptor.test_id;
        options.use_radio_buttons = vb_true;
    }

    // The whole bank in order, nothing shuffled.
    static quiz_request whole_bank()
    {
        // Choice 5 with count and total both "8" asks the whole bank, and with random_answers off
        // every answer keeps its bank order.
        quiz_request request;
        request.choice = 5;
        request.count_shown = request.total_shown = QStringLiteral("8");
        request.options.random_answers = 0;
        return request;
    }
    // The six answer texts of a slot, with empty strings past the question's own answers.
    static QStringList answers_of(const question_record &record)
    {
        QStringList texts;
        for (int k = 1; k <= 6; ++k)
            texts << record.answer[k];
        return texts;
    }
};

TEST_F(quiz_session, numbering_gives_every_slot_its_number_and_quiz)
{
    // Slots up to 900 carry their own number as qid, with the group cycling 1 to 4: 5 gives 1, 335
    // gives 3 and 900 gives 4. Slot 901 lies past the numbered range and holds 0 for both.
    const std::tuple<int, int, int> numbered[] = {{1, 1, 1}, {2, 2, 2}, {4, 4, 4}, {5, 5, 1}, {335, 335, 3}, {900, 900, 4}, {901, 0, 0}};
    for (const auto &[slot, qid, group] : numbered) {
        EXPECT_EQ(question_table[slot].qid, qid) << slot;
        EXPECT_EQ(question_table[slot].quiz_group, group) << slot;
    }
}

TEST_F(quiz_session, a_quiz_is_built_from_a_request_alone)
{
    // Leftovers from an earlier quiz, which build_quiz must clear.
    question_table[3].typed_answer = QStringLiteral("left over");
    category_table.cat_total[1] = 5;
    quiz.marked[2] = 1;
    quiz.answer_ungraded[3] = 1;
    quiz_request request;
    request.choice = 2;
    request.count_shown = QStringLiteral("2");
    request.total_shown = QStringLiteral("8");
    request.typed_name = QStringLiteral("o'brien-2");
    request.options.timeron = 1;
    // A limit of "0" is raised to 1 minute.
    request.options.timeamount = QStringLiteral("0");
    request.options.answer_when_right = 1;
    request.options.showhowmanyanswers = 0;
    ASSERT_EQ(build_quiz(request), build_outcome::built);

    EXPECT_EQ(quiz.quiz_choice, 2);
    EXPECT_EQ(quiz.quiz_length, 2);
    // Choice 2 with 2 of 8 shown is Quiz B: 2 and 6.
    EXPECT_EQ(question_at(1), 2); // Quiz B: 2, 6
    EXPECT_EQ(question_at(2), 6);
    EXPECT_EQ(quiz.student_name, QStringLiteral("O BRIEN 2"));
    EXPECT_EQ(get_setting(keys::studentname), QStringLiteral("O BRIEN 2"));
    EXPECT_EQ(options.timed_quiz, 1);
    EXPECT_EQ(options.time_limit_minutes, 1); // raised to the least limit
    EXPECT_EQ(options.show_answer_when_right, 1);
    EXPECT_EQ(options.show_answer_count, 0);
    EXPECT_EQ(quiz.only_wrong_requested, 99);
    // Step 4 × length 2 = 8, so question 8 is marked and 9 is not.
    EXPECT_EQ(question_table[8].result, 3); // questions 1 to step x length are in the quiz
    EXPECT_EQ(question_table[9].result, 0);
    EXPECT_EQ(quiz.last_results[6], QStringLiteral("1"));
    EXPECT_EQ(quiz.last_results[3], QStringLiteral("0"));
    EXPECT_EQ(question_table[3].typed_answer, QString());
    EXPECT_EQ(category_table.cat_total[1], 0);
    EXPECT_EQ(quiz.marked[2], 0); // marks belong to the quiz they were made in
    EXPECT_EQ(quiz.answer_ungraded[3], 0) << "an answer left ungraded belongs to its quiz";
    EXPECT_EQ(quiz.current_position, 0);
}

TEST_F(quiz_session, only_a_shuffle_asked_for_and_not_of_the_wrong_answers_moves_the_order)
{
    const struct {
        const char *name;
        int random_questions;
        bool only_wrong;
        bool in_order;
    } cases[] = {{"not asked", 0, false, true}, {"asked", 1, false, false}, {"of the wrong answers", 1, true, true}};
    for (const auto &c : cases) {
        // Every last result and every record in the results file is marked wrong, so the
        // wrong-answers quiz also holds all eight questions and the sort check compares like with
        // like.
        for (int q = 1; q <= 8; ++q)
            quiz.last_results[q] = QStringLiteral("1");
        QFile results(QStringLiteral("48101.STUDENT.results"));
        ASSERT_TRUE(results.open(QIODevice::WriteOnly));
        for (int q = 1; q <= 1000; ++q)
            results.write(" 1, " + QByteArray::number(q) + "\r\n");
        results.close();
        quiz_request request = whole_bank();
        request.options.random_questions = c.random_questions;
        request.only_wrong = c.only_wrong;
        ASSERT_EQ(build_quiz(request), build_outcome::built) << c.name;
        std::vector<int> asked;
        for (int p = 1; p <= quiz.quiz_length; ++p)
            asked.push_back(question_at(p));
        EXPECT_EQ(asked.size(), 8u) << c.name;
        // The shuffled case relies on seed 7 giving an unsorted order of the eight.
        EXPECT_EQ(std::is_sorted(asked.begin(), asked.end()), c.in_order) << c.name;
    }
}

TEST_F(quiz_session, a_retake_with_nothing_wrong_builds_no_quiz)
{
    quiz_request request = whole_bank();
    request.only_wrong = request.retake_wrong = true;
    test_descriptor.wrong_count = 0;
    // Nothing is marked, so question 1's result stays 0.
    EXPECT_EQ(build_quiz(request), build_outcome::nothing_wrong);
    EXPECT_EQ(question_table[1].result, 0);

    // Questions 7 and 2 are asked in list order, and building empties the wrong list.
    test_descriptor.wrong_list[1] = 7;
    test_descriptor.wrong_list[2] = 2;
    test_descriptor.wrong_count = 2;
    ASSERT_EQ(build_quiz(request), build_outcome::built);
    EXPECT_EQ(quiz.quiz_length, 2);
    EXPECT_EQ(question_at(1), 7);
    EXPECT_EQ(question_at(2), 2);
    EXPECT_EQ(test_descriptor.wrong_count, 0);
}

TEST_F(quiz_session, answers_are_shuffled_once_and_the_order_kept_in_the_slot)
{
    quiz_request request = whole_bank();
    request.options.random_answers = 1;
    build_quiz(request);
    // The bank order is read before any position is shown, since answers are reordered when a
    // position is prepared, not when the quiz is built.
    const QStringList bank_order = answers_of(question_table[1]);
    bool moved = false;
    // Each seed starts from a reloaded table; the loop stops at the first seed that moves the
    // answers.
    for (unsigned seed = 1; seed <= 20 && !moved; ++seed) {
        reload_question_table();
        set_random_base_seed(seed);
        build_quiz(request);
        prepare_position(1, log_contexts::show_quest);
        moved = answers_of(question_table[1]) != bank_order;
    }
    ASSERT_TRUE(moved) << "no seed moved the answers";
    const QStringList shown = answers_of(question_table[1]);
    // current_record holds the same order as the slot.
    EXPECT_EQ(answers_of(current_record), shown);
    QStringList sorted = shown;
    sorted.sort();
    QStringList expected = bank_order;
    expected.sort();
    // Sorted, the shown answers equal the bank's, so only their order changed.
    EXPECT_EQ(sorted, expected);
    // "b" is the bank's correct answer 2, and its flag must follow it to wherever it was shuffled.
    EXPECT_EQ(question_table[1].correct[shown.indexOf(QStringLiteral("b")) + 1], 1) << "the flag moves with its answer";
    EXPECT_EQ(question_table[1].seen, 1);

    prepare_position(1, log_contexts::show_quest); // shown again: the order stays
    EXPECT_EQ(answers_of(question_table[1]), shown);
    prepare_position(3, log_contexts::show_quest); // a typed answer's list is never reordered
    EXPECT_EQ(answers_of(question_table[3]).mid(0, 4), (QStringList{"ls", "dir", "x", "y"}));
}

TEST_F(quiz_session, each_question_is_answered_its_own_way_with_its_own_buttons)
{
    // The whole bank in order, so each position asks the question of the same number.
    build_quiz(whole_bank());
    const struct {
        int position;
        const char *input_kind;
        launch_button launch;
        bool clue;
    } cases[] = {
        {1, "Radio_Button", launch_button::none, true},         {2, "Check_Box", launch_button::none, false},
        {3, "Fill_In", launch_button::none, false},             {4, "Drag_Drop", launch_button::drag_and_drop, false},
        {5, "MS_Sim", launch_button::simulator, false},         {6, "MS_Sim2", launch_button::simulator, false},
        {7, "Sim", launch_button::simulator, false},            {8, "WinSim", launch_button::simulator, false},
    };
    // The diagram entries of Q4 to Q8 choose the input kind and launch button. Only Q1, a plain
    // single answer, shows its clue, and Q7's clue is kept for its lab.
    for (const auto &c : cases) {
        const prepared_question shown = prepare_position(c.position, log_contexts::show_quest);
        EXPECT_EQ(shown.number, c.position);
        EXPECT_EQ(quiz.current_question, c.position);
        EXPECT_EQ(app_state.input_kind, QString::fromLatin1(c.input_kind)) << c.position;
        EXPECT_EQ(shown.launch, c.launch) << c.position;
        EXPECT_EQ(shown.clue, c.clue) << c.position; // a simulator lab keeps its clue for the lab
        EXPECT_EQ(shown.diagrams[0], c.position == 1) << "an exercise marker is no picture: " << c.position;
    }
    const prepared_question first = prepare_position(1, log_contexts::show_quest);
    // Both .txt exhibits are shown, whatever the case of the extension, and the .gif is not.
    EXPECT_EQ(first.exhibits, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(first.diagrams, (std::array<bool, 3>{true, false, true})); // "1900" in diagram 2 is hidden
    // Q1 has four answers, one of them correct.
    EXPECT_EQ(quiz.answer_count, 4);
    EXPECT_EQ(app_state.correct_count, 1);

    // With radio buttons off, a single-answer question takes check boxes.
    options.use_radio_buttons = vb_false;
    prepare_position(1, log_contexts::show_quest);
    EXPECT_EQ(app_state.input_kind, QStringLiteral("Check_Box"));
}

TEST_F(quiz_session, an_exercise_finds_its_input_files_and_no_stale_result)
{
    build_quiz(whole_bank());
    // Writes an ini file with a success result, to stand for an exercise's leftover output.
    const auto write = [](const QString &name) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Answer]\nresult=Success\n");
    };
    write(QStringLiteral("out.ini"));
    // Preparing the drag-and-drop exercise removes the stale out.ini.
    prepare_position(4, log_contexts::show_quest);
    EXPECT_FALSE(file_exists(QStringLiteral("out.ini"))) << "drag and drop";

    write(QStringLiteral("out.ini"));
    write(QStringLiteral("sim_showme.txt"));
    // The lab writes its text to sim.txt and its clue over the stale sim_showme.txt. answers.txt
    // gets the answers trimmed, with the empty one skipped, each on its own CR LF line.
    prepare_position(7, log_contexts::show_quest);
    const auto contents = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(contents(QStringLiteral("sim.txt")), "Configure it\r\n");
    EXPECT_EQ(contents(QStringLiteral("sim_showme.txt")), "Look\r\n");
    EXPECT_EQ(contents(QStringLiteral("answers.txt")), "[hostname]R1\r\nip=1\r\n");
    EXPECT_FALSE(file_exists(QStringLiteral("out.ini")));
}

TEST_F(quiz_session, a_fresh_table_forgets_the_last_quiz)
{
    build_quiz(whole_bank());
    // Slot 2 is changed in every way a quiz can change it, then the table is reloaded.
    question_table[2].chosen[3] = 1;
    question_table[2].typed_answer = QStringLiteral("x");
    question_table[2].answer[1] = QStringLiteral("moved");
    question_table[2].seen = 1;
    reload_question_table();
    EXPECT_EQ(question_table[2].answer[1], QStringLiteral("a"));
    EXPECT_EQ(question_table[2].chosen[3], 0);
    EXPECT_EQ(question_table[2].typed_answer, QString());
    EXPECT_EQ(question_table[2].seen, 0);
    EXPECT_EQ(question_table[2].result, 0);
    // The bank's count comes back as 8 with the reload.
    EXPECT_EQ(quiz.bank_question_count, 8);
    EXPECT_EQ(question_table[2].qid, 2) << "the numbering stays";
}

} // namespace
