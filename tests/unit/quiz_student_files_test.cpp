#include "quiz/student_files.h"
#include "banks/records.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
