// The progress file: appended whole or not at all, read back defensively, found by the
// name as typed, and never read or written outside the working folder.
#include "progress/progress_file.h"
#include "banks/records.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Every field comes from the arguments, so two calls with the same day, right count and kind
// compare equal. The tests build expected records afresh this way instead of keeping the ones they
// wrote. With ten asked, the score is right times ten: quiz_at(2, 6) scores 60, and its one
// category holds 3 right of 5, half of 6 floored.
progress_record quiz_at(int day, int right, quiz_kind kind = quiz_kind::quiz_a)
{
    progress_record record;
    // A fixed hour in UTC on the given day of one month, so the records order by their day alone.
    record.finished = QDateTime(QDate(2026, 2, day), QTime(10, 0), Qt::UTC);
    record.kind = kind;
    record.asked = 10;
    record.right = right;
    record.score = right * 10;
    record.answered = {1, 5};
    record.categories = {{QStringLiteral("Booting"), right / 2, 5}};
    return record;
}

// A working folder of its own inside a folder the progress must never reach.
struct progress_file : testing::Test {
    // SetUp makes outer/work the current folder. The progress file name then resolves inside work,
    // while outer stays a folder above it that holds only what a test puts there.
    QTemporaryDir outer;
    QString previous;
    program_sandbox sandbox;
    // The name every spelling of "bob" must lead to: the test id, the name upper-cased, and the
    // progress extension.
    const QString file = QStringLiteral("48101.BOB.progress");

    void SetUp() override
    {
        // Each progress file name expected in these tests begins with this test id.
        test_descriptor.test_id = QStringLiteral("48101");
        // Kept so that TearDown can go back, and the process does not stay in work once the
        // fixture removes the temporary folders.
        previous = QDir::currentPath();
        QDir(outer.path()).mkpath(QStringLiteral("work"));
        QDir::setCurrent(outer.filePath(QStringLiteral("work")));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // A missing or unopenable file reads as empty bytes, so a check against the expected text
    // fails instead of stopping the test.
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly without Append replaces whatever the file held before.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(progress_file, appends_one_line_per_quiz_under_the_name_a_quiz_stores)
{
    // The typed name is trimmed and upper-cased, so " bob " gives 48101.BOB.progress. In the next
    // check, the apostrophe and the hyphen of o'brien-2 each become a space.
    EXPECT_EQ(progress_file_name(QStringLiteral(" bob ")), file);
    EXPECT_EQ(progress_file_name(QStringLiteral("o'brien-2")), QStringLiteral("48101.O BRIEN 2.progress"));
    // Two spellings of the same student append to one file. Each record is a whole line ended by
    // CR LF, in the order appended.
    append_progress_record(QStringLiteral("BOB"), quiz_at(2, 6));
    append_progress_record(QStringLiteral("bob"), quiz_at(3, 8, quiz_kind::retake));
    EXPECT_EQ(contents(file), record_line(quiz_at(2, 6)) + "\r\n" + record_line(quiz_at(3, 8, quiz_kind::retake)) + "\r\n");

    const progress_read read = read_progress(QStringLiteral("Bob"));
    EXPECT_EQ(read.records, (QList<progress_record>{quiz_at(2, 6), quiz_at(3, 8, quiz_kind::retake)}));
    EXPECT_EQ(read.unreadable_lines, 0);
    EXPECT_FALSE(read.shortened);
    EXPECT_FALSE(read.refused);

    // A file of another case is the same file: appended to, and deleted with its variants.
    ASSERT_TRUE(QFile::rename(file, QStringLiteral("48101.bob.progress")));
    // After the rename only the lower-case file exists. Appending under "BOB" must still find and
    // extend it, which gives three records.
    append_progress_record(QStringLiteral("BOB"), quiz_at(4, 9));
    EXPECT_EQ(read_progress(QStringLiteral("BOB")).records.size(), 3);
    // A second file, spelled as the progress file normally is, now stands beside the lower-case
    // one. Deleting under "bob" must remove both and leave the folder without files.
    write(file, record_line(quiz_at(5, 1)));
    delete_progress_file(QStringLiteral("bob"));
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(read_progress(QStringLiteral("BOB")).records.isEmpty()); // missing: nothing, and nothing said
    EXPECT_FALSE(read_progress(QStringLiteral("BOB")).refused);
}

TEST_F(progress_file, a_torn_last_line_is_left_out_and_the_next_quiz_starts_a_line_of_its_own)
{
    // The first 40 bytes of a record stand for a write cut short; the file has no line end after
    // them.
    const QByteArray torn = record_line(quiz_at(4, 3)).left(40);
    write(file, record_line(quiz_at(2, 6)) + "\r\n" + "{\"bad\":1}\r\n\r\n" + record_line(quiz_at(3, 7)) + "\r\n" + torn);
    progress_read read = read_progress(QStringLiteral("BOB"));
    EXPECT_EQ(read.records, (QList<progress_record>{quiz_at(2, 6), quiz_at(3, 7)}));
    EXPECT_EQ(read.unreadable_lines, 2); // the unknown object and the torn line; a blank line is nothing

    // Appending after the torn tail must first end that line. The torn bytes stay a line of their
    // own, still counted as unreadable, and the new record parses as the third.
    append_progress_record(QStringLiteral("BOB"), quiz_at(5, 9));
    EXPECT_TRUE(contents(file).endsWith(torn + "\r\n" + record_line(quiz_at(5, 9)) + "\r\n"));
    read = read_progress(QStringLiteral("BOB"));
    EXPECT_EQ(read.records, (QList<progress_record>{quiz_at(2, 6), quiz_at(3, 7), quiz_at(5, 9)}));
    EXPECT_EQ(read.unreadable_lines, 2);
}

TEST_F(progress_file, lines_out_of_time_order_are_read_in_the_order_the_quizzes_finished)
{
    // These lines end in a bare LF and were written for days 9, 2 and 5. The reader accepts the LF
    // and sorts by finish time, giving days 2, 5 and 9.
    write(file, record_line(quiz_at(9, 1)) + "\n" + record_line(quiz_at(2, 2)) + "\n" + record_line(quiz_at(5, 3)) + "\n");
    EXPECT_EQ(read_progress(QStringLiteral("BOB")).records, (QList<progress_record>{quiz_at(2, 2), quiz_at(5, 3), quiz_at(9, 1)}));
}

TEST_F(progress_file, nothing_outside_the_working_folder_is_read_or_written)
{
    const QString outside = outer.filePath(QStringLiteral("secret.txt"));
    const QByteArray secret = record_line(quiz_at(2, 6)) + "\r\n";
    write(outside, secret);
    // Each case puts something at the progress file's name that is not a plain file of the working
    // folder: a link leading out, a link to a file in a subfolder, a folder, or a named pipe.
    // Reading must be refused with no records, appending must raise app_error number 75, and the
    // outside file must keep its bytes.
    const struct {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"link_out_of_the_folder", [&] { ASSERT_TRUE(QFile::link(outside, file)); }},
        {"link_into_a_subfolder", [&] {
             QDir().mkpath(QStringLiteral("sub"));
             write(QStringLiteral("sub/x"), secret);
             // The target lies inside the working folder's tree, but reached through a link it is
             // refused all the same.
             ASSERT_TRUE(QFile::link(QDir::current().filePath(QStringLiteral("sub/x")), file));
         }},
        {"folder_of_that_name", [&] { QDir().mkpath(file); }},
        // Opening a pipe would wait for a writer for ever.
        {"pipe_of_that_name", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const progress_read read = read_progress(QStringLiteral("BOB"));
        EXPECT_TRUE(read.refused);
        EXPECT_TRUE(read.records.isEmpty());
        // Stays false both when nothing is raised and when an app_error of another number is
        // raised.
        bool raised = false;
        try {
            append_progress_record(QStringLiteral("BOB"), quiz_at(3, 1));
        } catch (const app_error &e) {
            raised = e.number == 75;
        }
        EXPECT_TRUE(raised);
        EXPECT_EQ(contents(outside), secret);
        // Removes the link or the pipe, and rmdir removes the folder, so each case starts with
        // nothing at the name.
        QFile::remove(file);
        QDir().rmdir(file);
    }
}

TEST_F(progress_file, a_file_too_large_to_read_whole_gives_its_newest_quizzes)
{
    // The file holds an old record, then one line of 17 times 1024 * 1024 spaces inside a JSON
    // string, then two newer records. Too large to read whole, it is read from a point inside the
    // filler line: shortened is set, the old record is lost, and the two newest come back.
    QFile big(file);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(record_line(quiz_at(2, 1)) + "\r\n");
    const QByteArray filler(1024 * 1024, ' ');
    big.write("{\"filler\":\"");
    for (int i = 0; i < 17; ++i)
        big.write(filler);
    big.write("\"}\r\n" + record_line(quiz_at(3, 2)) + "\r\n" + record_line(quiz_at(4, 3)) + "\r\n");
    big.close();

    const progress_read read = read_progress(QStringLiteral("BOB"));
    EXPECT_TRUE(read.shortened);
    EXPECT_FALSE(read.refused);
    EXPECT_EQ(read.records, (QList<progress_record>{quiz_at(3, 2), quiz_at(4, 3)}));
    EXPECT_EQ(read.unreadable_lines, 0); // the line cut by the start of the reading is not counted
}

} // namespace
