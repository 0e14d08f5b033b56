// The results screen's retake of the wrong answers: the quiz starts at once, the setup
// screen loaded behind it showing the quiz; or the screen shows when nothing was wrong.
#include "setup/quiz_start.h"
#include "quiz/session.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A working folder and settings of its own; start-up's numbering of bank 48101 done and
// Quiz C just finished with the given wrong answers.
struct setup_retake : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    void SetUp() override
    {
        sandbox.shell.programs_start = false;
        set_command_line(QStringLiteral("48101"));
        app_state.app_dir = program_folder();
        number_bank_into_quizzes();
        quiz.quiz_length = 83;
        quiz.quiz_choice = 3;
    }
    static void wrong_answers(std::initializer_list<int> questions)
    {
        int i = 0;
        for (int q : questions)
            test_descriptor.wrong_list[++i] = q;
        test_descriptor.wrong_count = i;
    }
};

TEST_F(setup_retake, asks_the_wrong_answers_of_the_quiz_unshuffled)
{
    save_setting(keys::savesettings, QStringLiteral("saved"));
    save_setting(keys::randomquestions1, QStringLiteral(" 1"));
    wrong_answers({11, 3, 6});
    retake_wrong_answers(quiz.quiz_choice);
    form *setup = forms::find(QStringLiteral("pick_a_quiz"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(quiz.quiz_length, 2);
    EXPECT_EQ(quiz.ask_order[1], 11);
    EXPECT_EQ(quiz.ask_order[2], 3);
    EXPECT_EQ(quiz.quiz_start, 1);
    EXPECT_EQ(quiz.only_wrong_requested, 1);
    EXPECT_EQ(test_descriptor.wrong_count, 0); // emptied for the quiz now asked
    EXPECT_TRUE(setup->findChild<QCheckBox *>(QStringLiteral("askwrong"))->isChecked());
    EXPECT_TRUE(setup->findChild<QRadioButton *>(QStringLiteral("which_quiz(3)"))->isChecked());
    EXPECT_FALSE(setup->isVisible());
    for (const shown_box &box : sandbox.dialogs.messages)
        EXPECT_NE(box.text, QStringLiteral("You did not get any wrong."));
}

TEST_F(setup_retake, with_nothing_wrong_says_so_and_leaves_the_setup_screen)
{
    wrong_answers({});
    retake_wrong_answers(quiz.quiz_choice);
    form *setup = forms::find(QStringLiteral("pick_a_quiz"));
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages[0].text, QStringLiteral("You did not get any wrong."));
    EXPECT_TRUE(setup->isVisible());
    form *questions = forms::find(QStringLiteral("quest3"));
    EXPECT_TRUE(!questions || !questions->isVisible());
    EXPECT_EQ(question_table[1].result, 0); // no quiz was marked
}

} // namespace
