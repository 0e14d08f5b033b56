// Judging answers and the running score.
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "runner/grading.h"
#include "platform/html_form.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        app_state.app_dir = folder.path() + QLatin1Char('/');
        set_program_folder(app_state.app_dir);
        quiz.current_question = 7;
        quiz.quiz_start = 1;
        quiz.quiz_step = 1;
        category_table.count = 3;
        for (int i = 1; i <= 1000; ++i)
            quiz.last_results[i] = QStringLiteral("0");
    }
    void write(const QString &name, const QByteArray &content)
    {
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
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
    EXPECT_EQ(grade_question(question_on_show()), 99) << "no result file";
    write(QStringLiteral("out.ini"), "[Answer]\nresult=Success\n");
    EXPECT_EQ(grade_question(question_on_show()), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.ini")))) << "the result file is deleted";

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
    EXPECT_EQ(grade_question(question_on_show()), 1) << "a correct flag: graded as a choice";
}

TEST_F(grading_test, simulator_lab_checks_every_key)
{
    question(QStringLiteral("xxsim"));
    current_record.answer[1] = QStringLiteral("[hostname]Router1");
    current_record.answer[2] = QStringLiteral(" ip = 10.0.0.1 ");
    current_record.answer[3] = QStringLiteral("no check here");
    write(QStringLiteral("out.ini"), "[general]\nhostname= router1 \nip=10.0.0.1\n");
    EXPECT_EQ(grade_question(question_on_show()), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("out.ini")))) << "the lab's file stays";
    write(QStringLiteral("out.ini"), "[general]\nhostname=router2\nip=10.0.0.1\n");
    EXPECT_EQ(grade_question(question_on_show()), 99);
    current_record.answer.fill({});
    EXPECT_EQ(grade_question(question_on_show()), 1) << "no check at all";
}

TEST_F(grading_test, running_score_and_category_counters)
{
    quiz.quiz_length = 3;
    for (int p = 1; p <= 3; ++p) {
        quiz.ask_order[p] = p;
        question_table[p].category = p == 3 ? 0 : 2;
    }
    question_table[1].result = 1;
    question_table[2].result = 2;
    question_table[3].result = 3;
    running_score score = calculate_running_score(2175);
    EXPECT_EQ(score.score_text, QStringLiteral(" 1/ 2"));
    EXPECT_EQ(score.percent_text, QStringLiteral(" 50%"));
    question_table[3].result = 2;
    score = calculate_running_score(2175);
    EXPECT_EQ(score.score_text, QStringLiteral(" 1/ 3"));
    EXPECT_EQ(score.percent_text, QStringLiteral(" 33.3%"));
    EXPECT_EQ(score.gauge_height, 1450);
    question_table[2].result = 1;
    question_table[3].result = 1;
    score = calculate_running_score(2175);
    EXPECT_EQ(score.percent_text, QStringLiteral(" 100%"));
    EXPECT_FALSE(score.gauge_visible);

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
    question(QString());
    question_record &slot = question_table[7];
    slot.answer[1] = QStringLiteral("a");
    slot.answer[2] = QStringLiteral("b");
    slot.correct[2] = 1;
    slot.chosen[2] = 1;
    current_record = slot;
    quiz.answer_count = 2;
    app_state.input_kind = QStringLiteral("Radio_Button");
    capture_answer(html_form(), true, question_on_show());
    EXPECT_EQ(slot.chosen[2], 1);
    EXPECT_EQ(grade_question(question_on_show()), 1);

    slot.kind = QStringLiteral("fill_in_the_blank");
    slot.typed_answer = QStringLiteral("b");
    current_record = slot;
    app_state.input_kind = QStringLiteral("Fill_In");
    capture_answer(html_form(), true, question_on_show());
    EXPECT_EQ(slot.typed_answer, QStringLiteral("b"));
    EXPECT_EQ(grade_question(question_on_show()), 1);
}
