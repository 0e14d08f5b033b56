// The saver program as the desktop session starts it: one per user, and what it says when
// it cannot watch.
#include "flashcards/saver/saver_files.h"
#include "platform/settings.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLockFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Each test runs the built saver program as a child process, with a sandboxed settings store and a
// private runtime folder, so the lock path computed here and the one the program uses both come
// from the same XDG_RUNTIME_DIR.
struct saver_program : testing::Test {
    program_sandbox sandbox; // the settings store the program reads
    QTemporaryDir runtime;   // the session's runtime folder, where the lock lives
    // Read at construction, before SetUp changes the variable, so TearDown can put the caller's
    // value back.
    QByteArray previous_runtime = qgetenv("XDG_RUNTIME_DIR");

    void SetUp() override
    {
        // Owner-only access, the mode the XDG base directory rules ask of a runtime folder.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Set in this process so that both study_saver_lock_path() here and run(), which copies
        // the value into the child's environment, point into the temporary folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previous_runtime); }

    struct outcome {
        bool finished = false;
        int exit_code = -1;
        QString output, errors;
    };
    // A session without a desktop: no display, no session bus.
    static outcome run(const QStringList &arguments = {})
    {
        // Starts from the full environment and drops every variable that names a display or a
        // session bus, so the program finds no desktop to ask for idle time.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(name));
        // Re-inserted from this process's current values, so the settings written through the
        // sandbox and the temporary runtime folder reach the child.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.start(QStringLiteral(VEXO_SAVER_PROGRAM), arguments);
        outcome result;
        // Waits at most 20 s; on a timeout finished is false and each test stops at its ASSERT
        // instead of judging a half-run program.
        result.finished = saver.waitForFinished(20000);
        result.exit_code = saver.exitCode();
        // Both streams are read only after the process has ended, so they hold everything it
        // wrote.
        result.output = QString::fromLocal8Bit(saver.readAllStandardOutput());
        result.errors = QString::fromLocal8Bit(saver.readAllStandardError());
        return result;
    }
    // Stores both settings that name the practice test, so a run gets past the check for a missing
    // test.
    static void choose_test()
    {
        save_setting(keys::which_test, QStringLiteral("48101"));
        save_setting(keys::where_test, QStringLiteral("/opt/vexo/vexo-app"));
    }
};

TEST_F(saver_program, without_a_chosen_test_it_says_how_to_choose_one)
{
    // With nothing stored, the program must end with code 1 and say so on standard error.
    const outcome result = run();
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("No practice test has been chosen for the study saver"))) << result.errors.toStdString();
}

TEST_F(saver_program, a_second_one_leaves_the_watch_to_the_first)
{
    // This process holds the lock, so the run below must see another saver at work.
    QLockFile first(study_saver_lock_path());
    // A timeout of 0 gives up at once instead of waiting for the lock to be freed.
    ASSERT_TRUE(first.tryLock(0));
    const outcome result = run();
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 0);
    // Code 0 and silence although no test was chosen: the lock is checked before the settings.
    EXPECT_EQ(result.errors, QString()) << "not even the missing test is its concern";
}

// A lock file that cannot be made (here: no byte may be written, as on a full disk) is no
// sign of another saver: the saver says why it does not run and fails.
TEST_F(saver_program, a_lock_that_cannot_be_made_is_told_not_taken_for_another_saver)
{
    choose_test();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process; an ignored signal
    // stays ignored across exec, so in the child the write returns an error instead.
    auto *const old_handler = std::signal(SIGXFSZ, SIG_IGN); // inherited: the write fails instead
    rlimit nothing = saved;
    // Only the soft limit drops to 0; the hard limit stays, so putting the saved limit back
    // afterwards is permitted.
    nothing.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
    const outcome result = run();
    // Restored before any assertion, so a failing ASSERT cannot leave this process unable to write
    // files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("cannot create its lock file"))) << result.errors.toStdString();
    // The message must also name the lock path.
    EXPECT_TRUE(result.errors.contains(study_saver_lock_path())) << result.errors.toStdString();
}

TEST_F(saver_program, without_a_way_to_tell_idle_time_it_says_so_once_and_frees_its_lock)
{
    choose_test();
    const outcome first = run();
    ASSERT_TRUE(first.finished);
    // Exit code 0, not 1: a desktop without an idle source is not counted as a failure.
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_TRUE(first.errors.contains(QStringLiteral("cannot run on this desktop"))) << first.errors.toStdString();
    // A second run with the same configuration folder finds the notice already given and stays
    // silent.
    const outcome second = run();
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.exit_code, 0);
    EXPECT_EQ(second.errors, QString()) << "told once per desktop";
    QLockFile next(study_saver_lock_path());
    // tryLock succeeding shows the lock was freed when the program ended.
    EXPECT_TRUE(next.tryLock(0)) << "the lock went with the program";
}

TEST_F(saver_program, waits_the_idle_minutes_set_or_else_ten)
{
    // Each pair is a stored value and the phrase --help must print: padding is trimmed, while 0
    // and non-numbers fall back to 10.
    const std::pair<const char *, const char *> cases[] = {{"15", "after 15 minutes"}, {" 3 ", "after 3 minutes"},
                                                           {"0", "after 10 minutes"},  {"abc", "after 10 minutes"}};
    for (const auto &[stored, said] : cases) {
        save_setting(keys::idle_minutes, QString::fromLatin1(stored));
        // The expected minutes are the phrase's second word, e.g. "after 3 minutes" gives 3, so
        // the function and the program's help text are held to the same number.
        EXPECT_EQ(study_saver_idle_minutes(), QString::fromLatin1(said).section(QLatin1Char(' '), 1, 1).toInt()) << stored;
        // No test is chosen here; only the help text on standard output is examined.
        const outcome result = run({QStringLiteral("--help")});
        ASSERT_TRUE(result.finished);
        EXPECT_TRUE(result.output.contains(QString::fromLatin1(said))) << stored << ": " << result.output.toStdString();
    }
}

} // namespace
