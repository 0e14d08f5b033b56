// The one way files are written (replaced whole, each write checked, strays of stopped
// writes removed) and the bounded, non-blocking reading of files from outside.
#include "platform/error_log.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes fail once a file would grow past the limit, as on a full disk.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

QStringList files_here()
{
    QStringList names = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

app_error raised_by(const std::function<void()> &action)
{
    try {
        action();
    } catch (const app_error &e) {
        return e;
    }
    return {0, QString()};
}

TEST(replace_file, writes_the_whole_file_and_leaves_nothing_beside_it)
{
    temporary_working_folder folder;
    write(QStringLiteral("Results.TXT"), "old");
    ASSERT_EQ(::chmod("Results.TXT", 0640), 0);
    replace_file(QStringLiteral("results.txt"), "new\r\n"); // found whatever its case
    EXPECT_EQ(contents(QStringLiteral("Results.TXT")), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat("Results.TXT", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the file keeps its permissions";
    write_text_file(QStringLiteral("fresh.log"), QStringLiteral("caf\u00e9\r\n"));
    EXPECT_EQ(contents(QStringLiteral("fresh.log")), "caf\xc3\xa9\r\n");
    EXPECT_EQ(files_here(), (QStringList{QStringLiteral("Results.TXT"), QStringLiteral("fresh.log")}));
}

TEST(replace_file, a_full_disk_keeps_the_old_content_and_names_the_file)
{
    temporary_working_folder folder;
    write(QStringLiteral("48101.BOB.results"), "old content\r\n");
    app_error error;
    {
        const file_size_limit full(8);
        error = raised_by([] { replace_file(QStringLiteral("48101.BOB.results"), QByteArray(100, 'x')); });
    }
    EXPECT_EQ(error.number, err_path_file_access);
    EXPECT_TRUE(error.description.contains(QStringLiteral("48101.BOB.results"))) << error.description.toStdString();
    EXPECT_EQ(contents(QStringLiteral("48101.BOB.results")), "old content\r\n");
    EXPECT_EQ(files_here(), QStringList{QStringLiteral("48101.BOB.results")});

    // A name no file can have, and a folder in the file's place.
    EXPECT_EQ(raised_by([] { replace_file(QString(300, u'N'), "x"); }).number, err_path_file_access);
    QDir().mkdir(QStringLiteral("testing.log"));
    EXPECT_EQ(raised_by([] { write_text_file(QStringLiteral("testing.log"), QStringLiteral("x")); }).number, err_path_file_access);
}

// Copies of a write that was stopped are removed by the next write of the same file; a
// copy whose writer still runs (it holds the copy's lock) and files that only look alike
// stay.
TEST(replace_file, removes_the_copies_stopped_writes_left)
{
    temporary_working_folder folder;
    for (const char *name : {"temp.hist.Ab12Cd", "temp.hist.zzzzzz", "temp.hist.bak", "temp.hist.Ab12C", "temp.hist.Ab12Cd.x",
                             "other.hist.Ab12Cd", "temp.hist.Live01"})
        write(QString::fromLatin1(name), "stray");
    const int live = ::open("temp.hist.Live01", O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    replace_file(QStringLiteral("temp.hist"), "copy");
    ::close(live);

    EXPECT_EQ(files_here(),
              (QStringList{QStringLiteral("other.hist.Ab12Cd"), QStringLiteral("temp.hist"), QStringLiteral("temp.hist.Ab12C"),
                           QStringLiteral("temp.hist.Ab12Cd.x"), QStringLiteral("temp.hist.Live01"), QStringLiteral("temp.hist.bak")}));
}

TEST(read_file_start, reads_regular_files_only_and_no_further_than_asked)
{
    temporary_working_folder folder;
    write(QStringLiteral("Out.INI"), "[Answer]\r\nresult=Success\r\n");
    EXPECT_EQ(read_file_start(QStringLiteral("out.ini"), 8), "[Answer]");
    EXPECT_EQ(read_file_start(QStringLiteral("out.ini"), 1 << 20), "[Answer]\r\nresult=Success\r\n");
    EXPECT_EQ(raised_by([] { read_file_start(QStringLiteral("missing.ini"), 10); }).number, err_file_not_found);

    // A FIFO would block an ordinary open until a writer came; a folder is no file either.
    ASSERT_EQ(::mkfifo("pipe.results", 0600), 0);
    QDir().mkdir(QStringLiteral("folder.results"));
    for (const char *name : {"pipe.results", "folder.results"}) {
        const app_error error = raised_by([name] { read_file_start(QString::fromLatin1(name), 10); });
        EXPECT_EQ(error.number, err_path_file_access) << name;
        EXPECT_TRUE(error.description.contains(QStringLiteral("not a regular file"))) << error.description.toStdString();
    }
}

TEST(read_ini_value, reads_only_the_start_of_a_huge_or_strange_file)
{
    temporary_working_folder folder;
    // 100 MB, almost all of it a hole: the value stands at the start, another far beyond.
    write(QStringLiteral("out.ini"), "[Answer]\nresult=Success\n");
    ASSERT_EQ(::truncate("out.ini", 100'000'000), 0);
    {
        QFile file(QStringLiteral("out.ini"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\n[general]\nfar=away\n");
    }
    const QString path = folder.file_path(QStringLiteral("out.ini"));
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("result"), path), QStringLiteral("Success"));
    EXPECT_EQ(read_ini_value(QStringLiteral("general"), QStringLiteral("far"), path), path.left(59));

    ASSERT_EQ(::mkfifo("OUT.fifo", 0600), 0);
    const QString fifo = folder.file_path(QStringLiteral("OUT.fifo"));
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("result"), fifo), fifo.left(59));
}

// The log is appended to only when it is a regular file: a FIFO named error.log once kept
// the program from starting at all.
TEST(error_log, a_fifo_or_full_disk_leaves_the_log_alone_without_waiting)
{
    temporary_working_folder folder;
    ASSERT_EQ(::mkfifo("error.log", 0600), 0);
    EXPECT_NO_THROW(step(log_contexts::welcome_load, [] { raise_error(err_file_not_found); }));
    ::unlink("error.log");

    step(log_contexts::welcome_load, [] { raise_error(err_file_not_found); });
    const QByteArray one_line = contents(QStringLiteral("error.log"));
    {
        const file_size_limit full(one_line.size() + 10);
        EXPECT_NO_THROW(step(log_contexts::welcome_load, [] { raise_error(err_file_not_found); }));
    }
    EXPECT_EQ(contents(QStringLiteral("error.log")), one_line) << "no half line is left";
}

} // namespace
