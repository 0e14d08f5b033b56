#include "quiz/student_files.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The working folder of its own, inside a folder whose files the student's record must
// never reach.
struct setup_student_record : testing::Test {
    QTemporaryDir outer;
    QString previous;
    program_sandbox sandbox;

    void SetUp() override
    {
        test_descriptor.test_id = test_descriptor.catalogue_id = QStringLiteral("48101");
        previous = QDir::currentPath();
        QDir(outer.path()).mkpath(QStringLiteral("work"));
        QDir::setCurrent(outer.filePath(QStringLiteral("work")));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    static void touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
};

TEST_F(setup_student_record, names_are_matched_without_regard_to_case)
{
    EXPECT_EQ(history_file_name(QStringLiteral(" BOB SMITH  ")), QStringLiteral("history.48101.BOB SMITH.htm"));
    EXPECT_EQ(results_file_name(QStringLiteral(" BOB ")), QStringLiteral("48101. BOB .results"));
    // The study file is named after the name as a quiz start stores it.
    EXPECT_EQ(cards_file_name(QStringLiteral("o'brien-2")), QStringLiteral("48101.O BRIEN 2.cards"));
    touch(QStringLiteral("48101.BOB.results"));
    touch(QStringLiteral("48101.bob.cards"));
    touch(QStringLiteral("history.48101.BOB.htm"));
    touch(QStringLiteral("48101.ALICE.results"));
    EXPECT_TRUE(history_file_exists(QStringLiteral("bob")));
    EXPECT_TRUE(history_file_exists(QStringLiteral("  bob ")));   // the report's name is trimmed
    EXPECT_FALSE(results_file_exists(QStringLiteral("  bob "))); // the results file's is not
    EXPECT_FALSE(history_file_exists(QStringLiteral("carol")));

    delete_student_files(QStringLiteral("bob"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("48101.BOB.results")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("history.48101.BOB.htm")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("48101.bob.cards")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.ALICE.results")));
    delete_student_files(QStringLiteral("bob")); // nothing left: no error
}

TEST_F(setup_student_record, a_name_reaching_out_of_the_folder_has_no_files)
{
    // Folders named like the files' prefixes would let "/.." climb out of the working folder.
    QDir().mkpath(QStringLiteral("48101."));
    QDir().mkpath(QStringLiteral("history.48101."));
    const QString victim = outer.filePath(QStringLiteral("victim"));
    touch(victim + QStringLiteral(".results"));
    touch(victim + QStringLiteral(".htm"));
    touch(victim + QStringLiteral(".cards"));
    touch(QStringLiteral("48101.A..B.results"));

    for (const char *typed : {"/../../victim", "/../../VICTIM", "a..b"}) {
        const QString name = QString::fromLatin1(typed);
        EXPECT_FALSE(name_has_files(name)) << typed;
        EXPECT_FALSE(history_file_exists(name)) << typed;
        EXPECT_FALSE(results_file_exists(name)) << typed;
        delete_student_files(name);
    }
    EXPECT_TRUE(QFile::exists(victim + QStringLiteral(".results")));
    EXPECT_TRUE(QFile::exists(victim + QStringLiteral(".htm")));
    EXPECT_TRUE(QFile::exists(victim + QStringLiteral(".cards")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.A..B.results")));
    EXPECT_TRUE(name_has_files(QStringLiteral("O BRIEN 2")));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_F(setup_student_record, results_file_has_a_line_per_question_and_reads_back_the_same)
{
    quiz.student_name = QStringLiteral("BOB");
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = q % 7 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    quiz.last_results[998] = QStringLiteral("-2");
    write_results_file();
    const QByteArray bytes = contents(QStringLiteral("48101.BOB.results"));
    EXPECT_TRUE(bytes.startsWith(" 0, 1\r\n 0, 2\r\n"));
    EXPECT_TRUE(bytes.endsWith("-2, 998\r\n 0, 999\r\n 0, 1000\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1000);

    const one_based<QString, 1000> written = quiz.last_results;
    load_last_results();
    for (int q = 1; q <= 1000; ++q)
        ASSERT_EQ(quiz.last_results[q], written[q]) << q;
}

TEST_F(setup_student_record, an_entry_that_is_no_number_leaves_the_old_results_file_whole)
{
    touch(QStringLiteral("48101.BOB.results"));
    quiz.student_name = QStringLiteral("BOB");
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = QStringLiteral("0");
    quiz.last_results[500] = QStringLiteral("x");
    EXPECT_THROW(write_results_file(), app_error);
    EXPECT_EQ(contents(QStringLiteral("48101.BOB.results")), "x");
}

// What a results file gives: one value per record, at most 1000, each a whole number that
// can be written back; a huge file is read no further than its records can reach.
TEST_F(setup_student_record, results_file_values_are_bounded_whatever_the_file_holds)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        {" 1, 1\r\n 0, 2\r\n", {"1", "0"}},
        {"1,1\n\n  -3 ,2\r 7", {"1", "-3"}}, // a record cut short at the end is not read
        {"1e18, 1\r\n1.5, 2\r\n40000, 3\r\nabc, 4\r\n\"1\", 5\r\n", {"0", "0", "0", "0", "1"}},
        {"", {}},
    };
    for (const auto &[content, values] : cases)
        EXPECT_EQ(results_file_values(content), values) << content.toStdString();

    QByteArray many;
    for (int i = 1; i <= 1500; ++i)
        many += " 1, " + QByteArray::number(i) + "\r\n";
    EXPECT_EQ(results_file_values(many).size(), 1000);

    // 100 MB, a hole after the records: only the start is read.
    {
        QFile file(QStringLiteral("48101.BIG.results"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(many);
    }
    ASSERT_EQ(::truncate("48101.BIG.results", 100'000'000), 0);
    quiz.student_name = QStringLiteral("BIG");
    load_last_results();
    EXPECT_EQ(quiz.last_results[1000], QStringLiteral("1"));
}

// The name box takes student_name_limit characters: the files of the longest name can be
// written (with the suffix of the copy being written); a longer name, from a hand-edited
// setting, fails with the reason, never silently.
TEST_F(setup_student_record, the_longest_name_has_files_and_a_longer_one_fails_aloud)
{
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = QStringLiteral("0");
    quiz.student_name = cleaned_student_name(QString(student_name_limit, u'\u00e9'));
    EXPECT_EQ(quiz.student_name.size(), student_name_limit);
    EXPECT_NO_THROW(write_results_file());
    EXPECT_TRUE(results_file_exists(quiz.student_name));
    EXPECT_LE(QFile::encodeName(history_file_name(quiz.student_name) + QStringLiteral(".XXXXXX")).size(), 255);

    quiz.student_name = QString(300, u'A');
    try {
        write_results_file();
        ADD_FAILURE() << "a results file that cannot exist passed for written";
    } catch (const app_error &e) {
        EXPECT_TRUE(e.description.contains(QStringLiteral("File name too long"))) << e.description.toStdString();
    }
}

TEST_F(setup_student_record, failures_to_save_are_logged_each_and_told_once)
{
    note_unsaved_file(log_contexts::end_the_test, {75, QStringLiteral("Path/File access error: 48101.BOB.results: No space left on device")});
    note_unsaved_file(log_contexts::save_history, {75, QStringLiteral("Path/File access error: history.48101.BOB.htm: No space left on device")});
    tell_unsaved_files();
    tell_unsaved_files(); // nothing new: nothing more to tell
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    const QString told = sandbox.dialogs.messages.front().text;
    EXPECT_TRUE(told.contains(QStringLiteral("48101.BOB.results: No space left on device")));
    EXPECT_TRUE(told.contains(QStringLiteral("history.48101.BOB.htm: No space left on device")));
    const QList<QByteArray> log = contents(QStringLiteral("error.log")).split('\n');
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].contains(" - end_the_test() - quest375 - Path/File access error: 48101.BOB.results"));
    EXPECT_TRUE(log[1].contains(" - save_history() - finalscore 75 - Path/File access error: history.48101.BOB.htm"));
}

TEST_F(setup_student_record, deleting_tells_how_many_files_went)
{
    touch(QStringLiteral("48101.BOB.results"));
    touch(QStringLiteral("history.48101.BOB.htm"));
    EXPECT_EQ(delete_student_files(QStringLiteral("BOB")), 2);
    EXPECT_EQ(delete_student_files(QStringLiteral("BOB")), 0);
}

} // namespace
