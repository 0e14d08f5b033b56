// The score history: its lines, and adding an entry without ever losing the history.
#include "results/history.h"
#include "platform/error_log.h"
#include "platform/errors.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

// The disk syncs of this program's files, counted on their way to the C library: defined in
// the test program, these stand in for the library's own.
namespace {
int disk_syncs = 0;
template <class Sync>
int counted(const char *name, int fd)
{
    ++disk_syncs;
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    return real(fd);
}
} // namespace
extern "C" int fsync(int fd)
{
    return counted<int (*)(int)>("fsync", fd);
}
extern "C" int fdatasync(int fd)
{
    return counted<int (*)(int)>("fdatasync", fd);
}

namespace {

const QDateTime monday_morning(QDate(2026, 1, 5), QTime(9, 0, 0));

QByteArray contents(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(results_history_lines, name_header_and_labels)
{
    EXPECT_EQ(history_header(QStringLiteral(" BOB "), QStringLiteral("Test 1")),
              QStringLiteral("<html><center><h2> History Report for  BOB  </h2><h3> Test 1 </h3></center>Best Possible Result 100%"
                             "<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr><p>&nbsp;</p></html>"));
    // Written as references, the page reads the same in whatever encoding it is opened.
    EXPECT_TRUE(history_header(QStringLiteral("BOB"), QStringLiteral("Pr\u00fcfung <2>")).contains(QStringLiteral("<h3> Pr&#252;fung &lt;2&gt; </h3>")));
    const std::pair<int, const char *> labels[] = {{1, "<p><b> Quiz A - Results:</b><br>"},
                                                   {4, "<p><b> Quiz D - Results:</b><br>"},
                                                   {5, "<p><b> All Questions - Results:</b><br>"},
                                                   {6, "<p><b> Final Exam - Results:</b><br>"}};
    for (const auto &[choice, label] : labels)
        EXPECT_EQ(quiz_label(choice), QString::fromLatin1(label)) << choice;
}

TEST(results_history_lines, entry_with_and_without_module_table)
{
    history_result result{1, 7, 10, monday_morning, {}, {}};
    const QString plain_entry = history_entry(result);
    EXPECT_EQ(plain_entry, QStringLiteral("<p><b> Quiz A - Results:</b><br> 70%&nbsp;&nbsp;(7/10)&nbsp;&nbsp;-&nbsp;&nbsp;Date: "
                                          "Monday 5 Jan 2026 09:00:00<hr align=left width=70% size=15 NOSHADE COLOR=NAVY>"));

    result.module_scores = {QStringLiteral("  5% (1/20)"), QStringLiteral("100% (3/3)")};
    result.module_names = {QStringLiteral("Booting"), QStringLiteral("I/O <devices>")};
    EXPECT_EQ(history_entry(result),
              plain_entry
                  + QStringLiteral("<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 style=\"border-collapse: collapse\" "
                                   "bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center><u>&nbsp;% </u></td>   "
                                   "<td><u>&nbsp;Exam Module </u></td></tr>"
                                   "<tr><td  align=center>  5% (1/20)</td><td>Booting</td></tr>"
                                   "<tr><td  align=center>100% (3/3)</td><td>I/O &lt;devices&gt;</td></tr>"
                                   "</table><p>&nbsp;</p>"));

    result.total = 0;
    result.right = 0;
    EXPECT_THROW(history_entry(result), app_error);
}

struct results_history_file : testing::Test {
    temporary_working_folder folder;
};

TEST_F(results_history_file, entries_stand_newest_first_under_the_header)
{
    const QString name = QStringLiteral("history.48101.BOB.htm");
    add_history_entry(name, QStringLiteral("header"), QStringLiteral("quiz 1"));
    EXPECT_EQ(contents(name), "header\r\nquiz 1\r\n");
    EXPECT_EQ(contents(QStringLiteral("temp.hist")), "header\r\n");

    add_history_entry(name, QStringLiteral("other header"), QStringLiteral("quiz 2"));
    add_history_entry(name, QStringLiteral("other header"), QStringLiteral("quiz 3"));
    EXPECT_EQ(contents(name), "header\r\nquiz 3\r\nquiz 2\r\nquiz 1\r\n");
    EXPECT_EQ(contents(QStringLiteral("temp.hist")), "header\r\nquiz 2\r\nquiz 1\r\n");
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 2) << "no stray work files";
}

// The history is on the disk before it replaces the old one; the work copy, never read
// back, is not waited for.
TEST_F(results_history_file, an_entry_syncs_the_disk_once)
{
    const QString name = QStringLiteral("history.48101.BOB.htm");
    add_history_entry(name, QStringLiteral("header"), QStringLiteral("quiz 1"));
    disk_syncs = 0;
    add_history_entry(name, QStringLiteral("header"), QStringLiteral("quiz 2"));
    EXPECT_EQ(disk_syncs, 1);
    EXPECT_EQ(contents(name), "header\r\nquiz 2\r\nquiz 1\r\n");
}

TEST_F(results_history_file, an_existing_file_is_found_whatever_its_case_and_kept_byte_for_byte)
{
    QFile old(QStringLiteral("history.48101.bob.htm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("head\nolder \xe9ntry\r\n\r\nno line end");
    old.close();
    add_history_entry(QStringLiteral("history.48101.BOB.htm"), QStringLiteral("header"), QStringLiteral("new"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("history.48101.BOB.htm")));
    EXPECT_EQ(contents(old.fileName()), "head\r\nnew\r\nolder \xe9ntry\r\n\r\nno line end\r\n");
}

TEST_F(results_history_file, an_empty_file_gets_its_header)
{
    QFile(QStringLiteral("h.htm")).open(QIODevice::WriteOnly);
    add_history_entry(QStringLiteral("h.htm"), QStringLiteral("header"), QStringLiteral("first"));
    EXPECT_EQ(contents(QStringLiteral("h.htm")), "header\r\nfirst\r\n");
}

// A disk that fills up while the new history is written: the file size limit lets the
// work copy through but not the longer new history.
TEST_F(results_history_file, a_failed_write_leaves_the_previous_history_intact)
{
    const QString name = QStringLiteral("history.48101.BOB.htm");
    const QByteArray before = "header\r\n" + QByteArray(4000, 'x') + "\r\n";
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto *const old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = before.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool raised = false;
    try {
        add_history_entry(name, QStringLiteral("header"), QString(200, QLatin1Char('n')));
    } catch (const app_error &e) {
        raised = e.number == err_path_file_access;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_TRUE(raised);
    EXPECT_EQ(contents(name), before);
    EXPECT_EQ(contents(QStringLiteral("temp.hist")), before);
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 2) << "no half-written file left behind";
}

// A file far larger than any history (here a 64 MiB hole) is not read whole nor rewritten:
// the entry fails aloud and the file stays as it was.
TEST_F(results_history_file, a_file_too_large_for_a_history_is_left_alone)
{
    const QString name = QStringLiteral("history.48101.BOB.htm");
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("header\r\n");
        ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1));
    }
    try {
        add_history_entry(name, QStringLiteral("header"), QStringLiteral("new"));
        ADD_FAILURE() << "an entry that was not added passed for added";
    } catch (const app_error &e) {
        EXPECT_TRUE(e.description.contains(QStringLiteral("too large"))) << e.description.toStdString();
    }
    EXPECT_EQ(QFileInfo(name).size(), 64 * 1024 * 1024 + 1);
    EXPECT_FALSE(QFile::exists(QStringLiteral("temp.hist")));
}

// The history as the entry's writer builds it: line 1 stays, the entry is line 2, and every
// byte after line 1 follows unchanged, whatever the file holds.
TEST(results_history_with_entry, keeps_every_older_byte)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "H\r\nE\r\n"},
        {"head", "head\r\nE\r\n"},
        {"head\rold", "head\r\nE\r\nold\r\n"},
        {"head\r\n\r\nold\r\n", "head\r\nE\r\n\r\nold\r\n"},
        {QByteArray("h\0x\nold", 7), QByteArray("h\0x\r\nE\r\nold\r\n", 13)},
    };
    for (const auto &[old, expected] : cases)
        EXPECT_EQ(history_with_entry(old, QStringLiteral("H"), QStringLiteral("E")), expected) << old.toStdString();
}

} // namespace
