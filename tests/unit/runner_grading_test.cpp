// Judging answers and the running score.
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/files.h"
#include "quiz/preparation.h"
#include "runner/grading.h"
#include "runner/question_page.h"
#include "platform/html_form.h"
#include "platform/random.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each row lists the kind, the 1-based answer slots flagged correct and chosen, the typed text,
// the answer texts in slot order, the expected verdict (1 right, 99 wrong) and the expected
// given_answers string.
struct grading_case {
    const char *name;
    const char *kind;
    std::vector<int> correct;
    std::vector<int> chosen;
    const char *typed;
    std::vector<const char *> answers;
    int verdict;
    const char *given;
};

// The cases show the rules: chosen letters are stored with a leading blank each (" A C"). With no
// correct flag, choosing nothing is right. A fill-in matches any listed answer, ignoring case and
// surrounding blanks, and accepts a hyphen for an en dash. An empty typed answer is wrong, and
// given_answers keeps the text exactly as typed.
const grading_case cases[] = {
    {"two_correct_one_chosen", "multi_answer", {1, 3}, {1}, "", {"a", "b", "c", "d"}, 99, " A"},
    {"two_correct_both_chosen", "multi_answer", {1, 3}, {1, 3}, "", {"a", "b", "c", "d"}, 1, " A C"},
    {"nothing_chosen_on_single", "single_answer", {2}, {}, "", {"a", "b", "c", "d"}, 99, ""},
    {"no_correct_flag_nothing_chosen", "single_answer", {}, {}, "", {"a", "b"}, 1, ""},
    {"fill_in_case_and_blanks_ignored", "fill_in_the_blank", {1}, {}, "  CHMOD ", {"chmod", "/usr/bin/chmod"}, 1, "  CHMOD "},
    {"fill_in_any_listed_answer", "fill_in_the_blank", {1}, {}, "/usr/bin/chmod", {"chmod", "/usr/bin/chmod"}, 1, "/usr/bin/chmod"},
    {"fill_in_en_dash_takes_a_hyphen", "fill_in_the_blank", {1}, {}, "ls -l", {"ls \u2013l"}, 1, "ls -l"},
    {"fill_in_empty_is_wrong", "fill_in_the_blank", {1}, {}, "", {"ls"}, 99, ""},
};

struct grading_test : testing::Test {
    program_sandbox sandbox;
    QTemporaryDir folder;
    void SetUp() override
    {
        // app_dir points at the temporary folder with a trailing slash, so result files written by
        // write land where exercise grading looks.
        app_state.app_dir = folder.path() + QLatin1Char('/');
        set_program_folder(app_state.app_dir);
        quiz.current_question = 7;
        quiz.current_position = 1;
        quiz.quiz_start = 1;
        quiz.quiz_step = 1;
        category_table.count = 3;
        // Every last_results entry starts at "0", so a wrong grade shows up as the change to "1".
        for (int i = 1; i <= 1000; ++i)
            quiz.last_results[i] = QStringLiteral("0");
    }
    void write(const QString &name, const QByteArray &content)
    {
        // Parent folders are created first, so names such as "Sims/OUT.ini" can be written.
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // Sets only the qid, kind and diagram[1] marker of slot 7, so flags set earlier stay in place,
    // then copies the slot into current_record.
    void question(const QString &marker)
    {
        question_record &slot = question_table[7];
        slot.qid = 7;
        slot.kind = QStringLiteral("single_answer");
        slot.diagram[1] = marker;
        current_record = slot;
    }
};

} // namespace

TEST_F(grading_test, choices_and_typed_answers)
{
    for (const grading_case &c : cases) {
        question_record &slot = question_table[7];
        // The slot is cleared for each case, so correct and chosen flags from earlier cases don't
        // carry over.
        slot = {};
        slot.qid = 7;
        slot.kind = QString::fromLatin1(c.kind);
        for (size_t i = 0; i < c.answers.size(); ++i)
            slot.answer[static_cast<int>(i) + 1] = QString::fromUtf8(c.answers[i]);
        for (int k : c.correct)
            slot.correct[k] = 1;
        for (int k : c.chosen)
            slot.chosen[k] = 1;
        slot.typed_answer = QString::fromLatin1(c.typed);
        current_record = slot;
        // Grading also writes given_answers, the table result (1 right, 2 wrong) and last_results
        // ("0" right, "1" wrong), all checked below.
        EXPECT_EQ(grade_question(question_on_show()), c.verdict) << c.name;
        EXPECT_EQ(quiz.given_answers[7], QString::fromLatin1(c.given)) << c.name;
        EXPECT_EQ(slot.result, c.verdict == 1 ? 1 : 2) << c.name;
        EXPECT_EQ(quiz.last_results[7], c.verdict == 1 ? QStringLiteral("0") : QStringLiteral("1")) << c.name;
        EXPECT_TRUE(current_record.answer == slot.answer) << c.name << ": the shown copy keeps its answers";
    }
}

TEST_F(grading_test, exercises_read_their_result_files)
{
    question(QStringLiteral("xxxdnd"));
    // An exercise with no result file grades wrong.
    EXPECT_EQ(grade_question(question_on_show()), 99) << "no result file";
    write(QStringLiteral("out.ini"), "[Answer]\nresult=Success\n");
    EXPECT_EQ(grade_question(question_on_show()), 1);
    // The result file is deleted after it is read, so a later grade can't reuse an old result.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.ini")))) << "the result file is deleted";

    // "xxxmssim" reads its result from Sims/OUT.ini instead of out.ini.
    question(QStringLiteral("xxxmssim"));
    write(QStringLiteral("Sims/OUT.ini"), "[Answer]\nresult=Failure\n");
    EXPECT_EQ(grade_question(question_on_show()), 99);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Sims/OUT.ini"))));

    question(QStringLiteral("winsim"));
    write(QStringLiteral("OUT.ini"), "[Answer]\nresult=Success\n");
    EXPECT_EQ(grade_question(question_on_show()), 1) << "no correct flag: the simulator decides";
    question_table[7].correct[2] = 1;
    question_table[7].chosen[2] = 1;
    current_record = question_table[7];
    write(QStringLiteral("OUT.ini"), "[Answer]\nresult=Failure\n");
    // Once a correct flag exists, the OUT.ini Failure is ignored and the matching choice decides.
    EXPECT_EQ(grade_question(question_on_show()), 1) << "a correct flag: graded as a choice";
}

TEST_F(grading_test, simulator_lab_checks_every_key)
{
    // Answer 1 names its key in brackets and answer 2 is written key = value. Both match the
    // file's values ignoring case and surrounding blanks. Answer 3 uses neither form and checks
    // nothing.
    question(QStringLiteral("xxsim"));
    current_record.answer[1] = QStringLiteral("[hostname]Router1");
    current_record.answer[2] = QStringLiteral(" ip = 10.0.0.1 ");
    current_record.answer[3] = QStringLiteral("no check here");
    write(QStringLiteral("out.ini"), "[general]\nhostname= router1 \nip=10.0.0.1\n");
    EXPECT_EQ(grade_question(question_on_show()), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("out.ini")))) << "the lab's file stays";
    write(QStringLiteral("out.ini"), "[general]\nhostname=router2\nip=10.0.0.1\n");
    EXPECT_EQ(grade_question(question_on_show()), 99);
    // With every answer cleared, there is nothing to check, so the lab grades right.
    current_record.answer.fill({});
    EXPECT_EQ(grade_question(question_on_show()), 1) << "no check at all";
}

TEST_F(grading_test, running_score_and_category_counters)
{
    quiz.quiz_length = 3;
    for (int p = 1; p <= 3; ++p) {
        quiz.ask_order[p] = p;
        // Positions 1 to 3 ask questions 1 to 3, with questions 1 and 2 in category 2 and question
        // 3 in category 0.
        question_table[p].category = p == 3 ? 0 : 2;
    }
    question_table[1].result = 1;
    question_table[2].result = 2;
    question_table[3].result = 3;
    // 2175 is the gauge's full height. Result 3 is left out of the count, so the score is 1 right
    // of 2 graded, or 50%.
    running_score score = calculate_running_score(2175);
    EXPECT_EQ(score.score_text, QStringLiteral(" 1/ 2"));
    EXPECT_EQ(score.percent_text, QStringLiteral(" 50%"));
    question_table[3].result = 2;
    score = calculate_running_score(2175);
    EXPECT_EQ(score.score_text, QStringLiteral(" 1/ 3"));
    // Only the uneven share shows a decimal. The gauge is 2175 × 2/3 = 1450, the share of wrong
    // answers, which is why it is hidden once every answer is right.
    EXPECT_EQ(score.percent_text, QStringLiteral(" 33.3%"));
    EXPECT_EQ(score.gauge_height, 1450);
    question_table[2].result = 1;
    question_table[3].result = 1;
    score = calculate_running_score(2175);
    EXPECT_EQ(score.percent_text, QStringLiteral(" 100%"));
    EXPECT_FALSE(score.gauge_visible);

    // At this point both category-2 questions and the category-0 question are right.
    count_category_totals();
    EXPECT_EQ(category_table.cat_total[2], 2);
    EXPECT_EQ(category_table.cat_right[2], 2);
    EXPECT_EQ(category_table.cat_total[1], 0) << "category 0 is not counted in the totals";
    EXPECT_EQ(category_table.cat_right[1], 1) << "but counts as category 1 when right";
}

// A form without the inputs (a page without its prefix): the answers captured before stand
// and are graded.
TEST_F(grading_test, inputs_the_form_lacks_keep_what_was_captured_before)
{
    // An empty marker makes an ordinary choice question.
    question(QString());
    question_record &slot = question_table[7];
    slot.answer[1] = QStringLiteral("a");
    slot.answer[2] = QStringLiteral("b");
    slot.correct[2] = 1;
    slot.chosen[2] = 1;
    current_record = slot;
    quiz.answer_count = 2;
    app_state.input_kind = QStringLiteral("Radio_Button");
    // The empty form has no radio inputs, so the earlier chosen[2] survives and is what gets
    // graded.
    capture_answer(html_form(), true, question_on_show());
    EXPECT_EQ(slot.chosen[2], 1);
    EXPECT_EQ(grade_question(question_on_show()), 1);

    slot.kind = QStringLiteral("fill_in_the_blank");
    slot.typed_answer = QStringLiteral("b");
    current_record = slot;
    app_state.input_kind = QStringLiteral("Fill_In");
    // The same holds for a fill-in: with no text input on the form, typed_answer keeps "b".
    capture_answer(html_form(), true, question_on_show());
    EXPECT_EQ(slot.typed_answer, QStringLiteral("b"));
    EXPECT_EQ(grade_question(question_on_show()), 1);
}

// Finish grades the answers Back and the overview took, whose pages have gone: each as its
// page showed it, with the answers in the order the student saw them.
TEST_F(grading_test, a_position_no_longer_on_show_is_graded_as_its_page_showed_it)
{
    // Question 8 is a fill-in, so preparing position 2 replaces the page of question 7.
    quiz.quiz_length = 2;
    quiz.ask_order[1] = 7;
    quiz.ask_order[2] = 8;
    quiz.answer_ungraded.fill(0);
    options.randomize_answers = 1;
    options.use_radio_buttons = vb_true;
    app_state.media_dir = QStringLiteral("/media/");
    question_table[8] = {};
    question_table[8].kind = QStringLiteral("fill_in_the_blank");
    question_table[8].answer[1] = QStringLiteral("ls");

    // Shown until its right answer "b" is no longer in second place.
    int right_place = 2;
    // The test reseeds with 1, 2, … until the shuffle moves "b" off second place, so the check
    // proves grading uses the shown order and not the table order. Question 7 is rebuilt each try
    // so every shuffle starts from the same texts.
    for (unsigned tries = 1; tries <= 50 && right_place == 2; ++tries) {
        set_random_base_seed(tries);
        question_table[7] = {};
        question_table[7].qid = 7;
        question_table[7].kind = QStringLiteral("single_answer");
        question_table[7].answer[1] = QStringLiteral("a <img src=\"a.gif\">");
        question_table[7].answer[2] = QStringLiteral("b");
        question_table[7].answer[3] = QStringLiteral("c");
        question_table[7].correct[2] = 1;
        prepare_position(1, log_contexts::show_quest);
        for (int k = 1; k <= 6; ++k)
            if (current_record.correct[k] == 1)
                right_place = k;
    }
    ASSERT_NE(right_place, 2) << "the answers were never reordered";
    // Media paths are applied the way the window applies them, since answer 1 carries an image.
    current_record = with_media_paths(current_record); // as the question window shows it
    const shown_question shown = question_on_show();

    QVariantList radios{false, false, false};
    // The radio set at the place where the right answer was shown is the one marked.
    radios[right_place - 1] = true;
    // false captures the answer the way Back does: stored but not graded, which marks it as
    // waiting.
    capture_answer(html_form({{QStringLiteral("radio1"), radios}}, {}), false, shown);
    EXPECT_EQ(quiz.answer_ungraded[1], 1) << "taken as Back takes it: not graded yet";

    prepare_position(2, log_contexts::show_quest); // the page makes way for the next one's
    // The page is gone, yet question_as_shown rebuilds position 1 with the order, flags, input
    // kind and count the page used.
    const shown_question again = question_as_shown(1);
    EXPECT_EQ(again.position, 1);
    EXPECT_EQ(again.number, 7);
    EXPECT_TRUE(again.record.answer == shown.record.answer) << "the order and the texts the page showed";
    EXPECT_TRUE(again.record.correct == shown.record.correct);
    EXPECT_EQ(again.input_kind, shown.input_kind);
    EXPECT_EQ(again.answer_count, shown.answer_count);

    EXPECT_EQ(grade_question(again), verdict_right);
    // The given letter is the shown place's letter, not the table's "B".
    EXPECT_EQ(quiz.given_answers[7], QLatin1Char(' ') + answer_letter(right_place));
    EXPECT_EQ(quiz.last_results[7], QStringLiteral("0"));
    EXPECT_EQ(question_table[7].result, 1);
    EXPECT_EQ(quiz.answer_ungraded[1], 0) << "graded: no longer waiting";

    // Taken again, wrong this time: graded again, wrong.
    radios = {false, false, false};
    // This picks the first radio, or the second when the right answer sat first.
    radios[right_place == 1 ? 1 : 0] = true;
    capture_answer(html_form({{QStringLiteral("radio1"), radios}}, {}), false, question_as_shown(1));
    EXPECT_EQ(grade_question(question_as_shown(1)), verdict_wrong);
    EXPECT_EQ(quiz.last_results[7], QStringLiteral("1"));
    EXPECT_EQ(question_table[7].result, 2);
}

// Only a page's own answer waits for grading: an exercise's is in its program's file, and
// Back keeps no simulator question's selection.
TEST_F(grading_test, an_exercise_page_leaves_nothing_waiting)
{
    question(QStringLiteral("xxxdnd"));
    quiz.answer_ungraded.fill(0);
    // Every exercise input kind leaves nothing waiting, even though the form is empty and capture
    // did not grade.
    for (const char *kind : {"Drag_Drop", "MS_Sim", "MS_Sim2", "Sim", "WinSim"}) {
        app_state.input_kind = QString::fromLatin1(kind);
        capture_answer(html_form(), false, question_on_show());
        EXPECT_EQ(quiz.answer_ungraded[1], 0) << kind;
    }
}
