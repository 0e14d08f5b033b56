// The INI look-up of exercise result files, the error log and the settings store.
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "tests/support/working_folder.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Creates or truncates the file and writes content. ASSERT_TRUE inside a void helper ends only the
// helper, not the calling test.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

// Section and key names match whatever their case, and blanks around the value are dropped. An
// empty value gives an empty string, and a long value is cut.
TEST(read_ini_value, follows_the_lookups_buffer_rules)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.ini"));
    const QByteArray long_value(80, 'x');
    // The file has CRLF line ends, a space on each side of one "=", and a blank after a value, so
    // trimming and CR handling are both exercised.
    write(path, "[Answer]\r\nresult = Success \r\nempty=\r\nlong=" + long_value + "\r\n[general]\r\nip=10.0.0.1\r\n");
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("result"), path), QStringLiteral("Success"));
    EXPECT_EQ(read_ini_value(QStringLiteral("answer"), QStringLiteral("RESULT"), path), QStringLiteral("Success"));
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("empty"), path), QString());
    // Eighty x characters are written and only the first 59 come back.
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("long"), path), QString(59, u'x'));
    EXPECT_EQ(read_ini_value(QStringLiteral("general"), QStringLiteral("ip"), path), QStringLiteral("10.0.0.1"));
    // An absent key or file gives the file's path, cut to 59 characters.
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("nothing"), path), path.left(59));
    // The missing path is long enough that the 59-character cut takes effect on the returned text.
    const QString missing = folder.filePath(QStringLiteral("a/rather/long/folder/name/that/goes/on/and/on/OUT.ini"));
    EXPECT_EQ(read_ini_value(QStringLiteral("Answer"), QStringLiteral("result"), missing), missing.left(59));
}

// read_exercise_value must read OUT.INI from the folder given to set_program_folder, with its
// trailing slash. The working folder holds an out.ini saying Failure, so reading the wrong file
// would show.
TEST(read_exercise_value, reads_the_program_folders_file_from_any_working_folder)
{
    program_sandbox sandbox;
    QTemporaryDir program;
    temporary_working_folder elsewhere;
    set_program_folder(program.path() + QLatin1Char('/'));
    write(program.filePath(QStringLiteral("OUT.INI")), "[Answer]\nresult=Success\n");
    write(elsewhere.file_path(QStringLiteral("out.ini")), "[Answer]\nresult=Failure\n");
    EXPECT_EQ(read_exercise_value(QStringLiteral("Answer"), QStringLiteral("result")), QStringLiteral("Success"));
}

// error_log_line joins the moment, the context's texts, and the error number and description with
// " - ", ending in " - ". The context decides whether a space goes before the number: finalscore
// has one, while Welcome and pick_a_quiz do not.
TEST(error_log, appends_one_line_per_error_with_crlf)
{
    temporary_working_folder folder;
    const QDateTime moment(QDate(2026, 1, 5), QTime(9, 0, 0));
    EXPECT_EQ(error_log_line(moment, log_contexts::finalscore_load, {53, QStringLiteral("File not found")}),
              QStringLiteral("5 Jan 2026 09:00:00 - finalscore form Load() - finalscore 53 - File not found - "));
    EXPECT_EQ(error_log_line(moment, log_contexts::welcome_load, {13, QStringLiteral("Type mismatch")}),
              QStringLiteral("5 Jan 2026 09:00:00 - Welcome form load() - Welcome13 - Type mismatch - "));
    step(log_contexts::pick_a_quiz_load, [] { raise_error(err_type_mismatch); });
    step(log_contexts::pick_a_quiz_load, [] { raise_error(err_file_not_found); });
    // An error raised in a silent step writes no line, so the log ends up with only the two
    // pick_a_quiz lines.
    step(silent, [] { raise_error(err_subscript); });
    QFile log(QStringLiteral("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the empty rest after the last line end
    // The CR left at each line's end shows the lines are written with CRLF.
    EXPECT_TRUE(lines[0].endsWith(" - pick_a_quiz form load() - pick_a_quiz13 - Type mismatch - \r"));
    EXPECT_TRUE(lines[1].endsWith(" - pick_a_quiz form load() - pick_a_quiz53 - File not found - \r"));
}

// A folder named error.log makes the append fail. step must swallow both the raised error and the
// failed write instead of throwing.
TEST(error_log, an_unwritable_log_is_left_alone)
{
    temporary_working_folder folder;
    QDir().mkdir(QStringLiteral("error.log")); // a folder where the log would be
    EXPECT_NO_THROW(step(log_contexts::welcome_load, [] { raise_error(err_file_not_found); }));
}

// A settings store of the test's own.
struct settings : testing::Test {
    program_sandbox sandbox;
};

// Before any save, each key gives its default. A saved text comes back exactly, leading blank and
// ",&@" characters included. num_times is kept per second argument, so saving it for 48103 leaves
// 48104 at its default. The store's file exists once a save has been made.
TEST_F(settings, defaults_then_stored_text)
{
    EXPECT_EQ(get_setting(keys::studentname), QStringLiteral("STUDENT"));
    EXPECT_EQ(get_setting(keys::radio), QStringLiteral("1"));
    EXPECT_EQ(get_setting(keys::savedfontname), QStringLiteral("Times New Roman"));
    EXPECT_EQ(get_setting(keys::num_times, QStringLiteral("48101")), QStringLiteral("0"));
    save_setting(keys::answerwhenwrong, QStringLiteral(" 1"));
    EXPECT_EQ(get_setting(keys::answerwhenwrong), QStringLiteral(" 1"));
    save_setting(keys::show_answers, QStringLiteral(" 0"));
    EXPECT_EQ(get_setting(keys::show_answers), QStringLiteral(" 0"));
    save_setting(keys::email, QStringLiteral("a,b&c@example.org"));
    EXPECT_EQ(get_setting(keys::email), QStringLiteral("a,b&c@example.org"));
    save_setting(keys::num_times, QStringLiteral("4"), QStringLiteral("48103"));
    EXPECT_EQ(get_setting(keys::num_times, QStringLiteral("48103")), QStringLiteral("4"));
    EXPECT_EQ(get_setting(keys::num_times, QStringLiteral("48104")), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(settings_folder() + QStringLiteral("/kelvo.ini")));
}

// A value typed by hand into zuzevevez.ini under [stuff] is read back. backb is compared trimmed,
// so either keeping or dropping its leading blank passes.
TEST_F(settings, a_hand_edited_value_reads_as_written)
{
    QDir().mkpath(settings_folder());
    write(settings_folder() + QStringLiteral("/zuzevevez.ini"), "[stuff]\nanswerwhenright=1\nbackb= 1\n");
    EXPECT_EQ(get_setting(keys::answerwhenright), QStringLiteral("1"));
    EXPECT_EQ(get_setting(keys::backb).trimmed(), QStringLiteral("1"));
}

TEST_F(settings, a_store_that_cannot_be_written_raises_naming_its_file)
{
    // The parent folder is created first so a plain file can take the settings folder's place.
    QDir().mkpath(QFileInfo(settings_folder()).absolutePath());
    write(settings_folder(), "a file where the settings folder would be");
    // The save must fail with err_path_file_access and name zuzevevez.ini; a save that returns
    // without raising is a test failure.
    try {
        save_setting(keys::studentname, QStringLiteral("BOB"));
        ADD_FAILURE() << "a setting that was not stored passed for stored";
    } catch (const app_error &e) {
        EXPECT_EQ(e.number, err_path_file_access);
        EXPECT_TRUE(e.description.contains(QStringLiteral("zuzevevez.ini"))) << e.description.toStdString();
    }
}
