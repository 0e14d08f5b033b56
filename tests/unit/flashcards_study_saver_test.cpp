// "Set as DEFAULT Screen Saver": the settings for the saver program, its autostart entry
// and its start, in a configuration folder of the test's own.
#include "banks/records.h"
#include "flashcards/saver/saver_files.h"
#include "flashcards/study_saver.h"
#include "flashcards/study_saver_entry.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Gives the whole file as UTF-8, or an empty string when it cannot be opened, so a missing entry
// file makes the text checks fail instead of throwing.
QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test gets its own settings store and a temporary root holding the runtime folder, a bin
// folder that is the whole PATH, and a program folder with a space in its name.
struct flashcards_set_as_default : testing::Test {
    program_sandbox sandbox;
    QTemporaryDir root;
    // Restored in TearDown; the validator test also searches the saved PATH, since during a test
    // PATH names only the bin folder.
    QByteArray previous_path, previous_runtime;
    QString program, saver;

    void SetUp() override
    {
        previous_path = qgetenv("PATH");
        previous_runtime = qgetenv("XDG_RUNTIME_DIR");
        // The runtime folder is made and limited to its owner before it is exported, so the lock
        // path resolves inside the root.
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        // root/bin does not exist until a test creates it, so a saver program is found on the path
        // only where a test puts one there.
        qputenv("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))));
        // The space in this folder name makes the quoting of the Exec line and of the started
        // command line show up in the checks.
        program = root.filePath(QStringLiteral("program folder"));
        QDir().mkpath(program);
        // Given with a trailing separator; the expected where_test value is built the same way,
        // folder plus one '/' plus the file name.
        set_program_folder(program + QLatin1Char('/'));
        saver = QDir(program).filePath(QStringLiteral("kelvo_study_saver.scr"));
        // The test id install_study_saver() stores as which_test.
        test_descriptor.test_id = QStringLiteral("48103");
    }
    void TearDown() override
    {
        qputenv("PATH", previous_path);
        qputenv("XDG_RUNTIME_DIR", previous_runtime);
    }
    QString runtime() const { return root.filePath(QStringLiteral("runtime")); }
    // A small shell script with owner execute permission added; its start is recorded by the
    // sandbox shell, so its content does not matter.
    void install_saver_file()
    {
        QFile file(saver);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // Built from XDG_CONFIG_HOME directly, so study_saver_autostart_path() is checked against the
    // autostart folder independently.
    static QString entry_file() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/kelvo_study_saver.desktop"); }
    // Expects exactly one box and gives its text, or an empty string when none was shown, so a
    // caller's contains check fails instead of reading past the end.
    static QString only_message(const std::deque<shown_box> &boxes)
    {
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? QString() : boxes.front().text;
    }
};

TEST_F(flashcards_set_as_default, stores_the_test_registers_and_starts_the_saver)
{
    install_saver_file();
    // One call stores the settings, writes the autostart entry, starts the saver and shows one
    // message.
    install_study_saver();
    EXPECT_EQ(get_setting(keys::which_test), QStringLiteral("48103"));
    // where_test names the running executable's file inside the program folder.
    EXPECT_EQ(get_setting(keys::where_test), program + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The working folder stored is the current folder at install time.
    EXPECT_EQ(get_setting(keys::work_folder), QDir::currentPath());
    EXPECT_EQ(study_saver_autostart_path(), entry_file());
    const QString entry = contents(entry_file());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n"))) << entry.toStdString();
    // The Exec value is the full saver path in double quotes and ends the line.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + saver + QStringLiteral("\"\n"))) << entry.toStdString();
    // The same quoted path is started exactly once.
    EXPECT_EQ(sandbox.shell.started_lines, std::deque<QString>{QLatin1Char('"') + saver + QLatin1Char('"')});
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_TRUE(only_message(sandbox.dialogs.messages).contains(QStringLiteral("idle for 10 minutes")));
    EXPECT_EQ(sandbox.dialogs.messages[0].title, QStringLiteral("Kelvo Study Saver"));
}

// The saver finds its test only in the settings: settings that cannot be stored leave the
// saver unset, and the student is told, never that it now runs.
TEST_F(flashcards_set_as_default, settings_that_cannot_be_stored_are_told_and_nothing_is_registered)
{
    install_saver_file();
    // Only the parent is made; a plain file then takes the settings folder's name, so no setting
    // can be written there.
    QDir().mkpath(QFileInfo(settings_folder()).absolutePath());
    {
        QFile blocker(settings_folder());
        // The inner scope closes the file before the install runs.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the settings folder would be
    }
    install_study_saver();
    const QString told = only_message(sandbox.dialogs.messages);
    EXPECT_TRUE(told.startsWith(QStringLiteral("The study saver could not be set"))) << told.toStdString();
    // The message names the blocked path, and neither an entry nor a start follows.
    EXPECT_TRUE(told.contains(settings_folder())) << told.toStdString();
    EXPECT_FALSE(QFile::exists(entry_file()));
    EXPECT_TRUE(sandbox.shell.started_lines.empty());
}

TEST_F(flashcards_set_as_default, a_running_saver_is_not_started_again)
{
    install_saver_file();
    // The lock lives as long as the session does, in the runtime folder.
    EXPECT_EQ(study_saver_lock_path(), runtime() + QStringLiteral("/kelvo_study_saver.lock"));
    QLockFile running(study_saver_lock_path());
    ASSERT_TRUE(running.tryLock(0));
    // study_saver_running() is true while any holder has the lock.
    EXPECT_TRUE(study_saver_running());
    install_study_saver();
    // With the lock held the entry is still written, but no second saver is started.
    EXPECT_TRUE(sandbox.shell.started_lines.empty());
    EXPECT_TRUE(QFileInfo::exists(entry_file()));
    running.unlock();
    // It reads false again once the lock is released.
    EXPECT_FALSE(study_saver_running());
}

TEST_F(flashcards_set_as_default, a_missing_saver_program_is_named_in_a_message)
{
    // With no saver file the test id is still stored, but nothing is registered or started and the
    // message names the missing file.
    install_study_saver();
    EXPECT_EQ(get_setting(keys::which_test), QStringLiteral("48103"));
    EXPECT_TRUE(sandbox.shell.started_lines.empty());
    EXPECT_FALSE(QFileInfo::exists(entry_file()));
    EXPECT_TRUE(only_message(sandbox.dialogs.messages).contains(QStringLiteral("\"kelvo_study_saver.scr\" was not found")));
}

TEST_F(flashcards_set_as_default, a_saver_program_on_the_path_is_found)
{
    // The saver exists only in root/bin, the whole PATH, and the program folder holds none, so
    // finding it proves the path lookup.
    saver = root.filePath(QStringLiteral("bin/kelvo_study_saver.scr"));
    QDir().mkpath(root.filePath(QStringLiteral("bin")));
    install_saver_file();
    install_study_saver();
    EXPECT_EQ(sandbox.shell.started_lines, std::deque<QString>{QLatin1Char('"') + saver + QLatin1Char('"')});
}

TEST_F(flashcards_set_as_default, a_saver_that_cannot_start_now_is_still_registered)
{
    install_saver_file();
    // The sandbox shell now reports every start as failed; the entry must still be written and the
    // message say the saver could not start now.
    sandbox.shell.programs_start = false;
    install_study_saver();
    EXPECT_TRUE(QFileInfo::exists(entry_file()));
    EXPECT_TRUE(only_message(sandbox.dialogs.messages).contains(QStringLiteral("could not be started now")));
}

TEST_F(flashcards_set_as_default, entry_passes_the_desktop_entry_validator)
{
    // Searches the saved PATH, because the test's own PATH holds only the bin folder.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"), QString::fromLocal8Bit(previous_path).split(QLatin1Char(':')));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QFile file(root.filePath(QStringLiteral("kelvo_study_saver.desktop")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A path with a space, '$', '%' and double quotes, the characters Exec quoting must escape;
    // the entry for it must still pass the validator.
    file.write(study_saver_autostart_entry(QStringLiteral("/opt/My $Tests/100% \"sure\"/kelvo_study_saver.scr")).toUtf8());
    file.close();
    QProcess check;
    check.start(validator, {file.fileName()});
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString() << check.readAllStandardError().toStdString();
}

TEST(flashcards_study_saver, executable_path_gets_one_separator)
{
    // Without a trailing separator, with one, and the root folder alone: each joins with exactly
    // one '/'.
    EXPECT_EQ(executable_path(QStringLiteral("/opt/vexo"), QStringLiteral("vexo-app")), QStringLiteral("/opt/vexo/vexo-app"));
    EXPECT_EQ(executable_path(QStringLiteral("/opt/vexo/"), QStringLiteral("vexo-app")), QStringLiteral("/opt/vexo/vexo-app"));
    EXPECT_EQ(executable_path(QStringLiteral("/"), QStringLiteral("vexo-app")), QStringLiteral("/vexo-app"));
}

// Inside the quotes, '"', '`', '$' and '\' each get a backslash, and each backslash is doubled
// again as the entry file's own string escape; '%' is doubled so it is not read as a field code,
// e.g. a\b becomes "a\\\\b".
TEST(flashcards_study_saver, exec_argument_is_quoted_and_escaped)
{
    const struct {
        const char *path, *argument;
    } cases[] = {
        {"/opt/vexo/kelvo_study_saver.scr", R"("/opt/vexo/kelvo_study_saver.scr")"},
        {"/home/a b/x.scr", R"("/home/a b/x.scr")"},
        {"/x/$HOME/`y`.scr", R"("/x/\\$HOME/\\`y\\`.scr")"},
        {"/x/\"q\".scr", R"("/x/\\"q\\".scr")"},
        {"/x/a\\b.scr", R"("/x/a\\\\b.scr")"},
        {"/x/100%.scr", R"("/x/100%%.scr")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktop_exec_argument(QString::fromUtf8(c.path)), QString::fromUtf8(c.argument)) << c.path;
}

} // namespace
