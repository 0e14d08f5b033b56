// What could not be saved is told, never passed for saved: the end of a quiz whose results
// and history cannot be written, Save Settings with a settings folder that cannot be written.
#include "setup/quiz_start.h"
#include "quiz/session.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct saving_failures : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    void SetUp() override
    {
        sandbox.shell.programs_start = false;
        set_command_line(QStringLiteral("48101"));
        app_state.app_dir = program_folder();
        number_bank_into_quizzes();
        reload_question_table();
    }
    // Quiz A of two questions, for the default student, ended at once.
    static void take_and_end_a_quiz()
    {
        quiz_request request;
        request.choice = 1;
        request.count_shown = QStringLiteral("2");
        request.total_shown = QStringLiteral("335");
        request.typed_name = QStringLiteral("student");
        ASSERT_EQ(start_quiz(request), build_outcome::built);
        forms::call(QStringLiteral("quest3"), "end_the_test");
    }
};

TEST_F(saving_failures, a_quiz_saved_whole_tells_nothing)
{
    take_and_end_a_quiz();
    EXPECT_TRUE(sandbox.dialogs.messages.empty());
    EXPECT_EQ(contents(QStringLiteral("48101.STUDENT.results")).count('\n'), 1000);
    EXPECT_TRUE(contents(QStringLiteral("history.48101.STUDENT.htm")).startsWith("<html><center><h2> History Report for STUDENT "));
}

// Folders where the results file and the history would go: neither can be written. Each
// failure is logged, and the student is told once, with both files and why.
TEST_F(saving_failures, a_quiz_whose_results_and_history_cannot_be_saved_is_told_once)
{
    QDir().mkdir(QStringLiteral("48101.STUDENT.results"));
    QDir().mkdir(QStringLiteral("history.48101.STUDENT.htm"));
    take_and_end_a_quiz();
    EXPECT_TRUE(forms::is_loaded(QStringLiteral("finalscore")));
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    const shown_box told = sandbox.dialogs.messages.front();
    EXPECT_EQ(told.title, QStringLiteral("Results Not Saved"));
    EXPECT_TRUE(told.text.contains(QStringLiteral("48101.STUDENT.results: Is a directory"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("history.48101.STUDENT.htm: Is a directory"))) << told.text.toStdString();
    const QByteArray log = contents(QStringLiteral("error.log"));
    EXPECT_TRUE(log.contains(" - end_the_test() - quest375 - Path/File access error: ")) << log.toStdString();
    EXPECT_TRUE(log.contains(" - save_history() - finalscore 75 - Path/File access error: ")) << log.toStdString();
}

TEST_F(saving_failures, save_settings_says_whether_the_settings_were_stored)
{
    forms::show(QStringLiteral("pick_a_quiz"));
    QPushButton *save = forms::find(QStringLiteral("pick_a_quiz"))->findChild<QPushButton *>(QStringLiteral("savesettings"));
    ASSERT_NE(save, nullptr);
    save->click();
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages.front().text, QStringLiteral("User Settings have been saved."));
    sandbox.dialogs.messages.clear();

    QDir(settings_folder()).removeRecursively();
    {
        QFile blocker(settings_folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the settings folder would be
    }
    save->click();
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages.front().text,
              QStringLiteral("User Settings could not be saved: the settings folder \"") + settings_folder()
                  + QStringLiteral("\" cannot be written."));
}

} // namespace
