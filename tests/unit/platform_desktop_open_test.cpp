// Opening documents and addresses on a desktop whose opener fails: the student is told what
// could not be opened, with the path or address to copy, and the error log gets a line;
// an opener that succeeds shows nothing. The opener is a stand-in on PATH.
#include "platform/event_wait.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/stand_in_opener.h"
#include "tests/support/working_folder.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads error.log from the working folder whole, as UTF-8. A log that is absent or cannot be
// opened reads as an empty string, which the last test takes to mean no line was written.
QString error_log()
{
    QFile log(QStringLiteral("error.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Each test gets its own sandbox, whose dialogs.messages collects the messages the program shows.
// It also gets a temporary working folder, where error.log and the test's own files are placed.
struct desktop_open : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    void SetUp() override { set_shell_recorder(nullptr); } // the real hand-over, to the stand-in
    // Polls through wait_until until at least one message has been recorded or within_ms has
    // passed. It returns false on a timeout, which the success test relies on with a shorter wait.
    bool message_shown(int within_ms = 5000)
    {
        return wait_until([this] { return !sandbox.dialogs.messages.empty(); }, within_ms);
    }
};

} // namespace

TEST_F(desktop_open, a_failing_opener_is_told_with_what_to_copy_and_logged)
{
    // An empty EULA.txt is created so the first row's file exists. That row's failure then comes
    // from the opener's status, not from a missing file.
    QFile(QStringLiteral("EULA.txt")).open(QIODevice::WriteOnly);
    const QString eula = folder.file_path(QStringLiteral("EULA.txt"));
    // Each row pairs a target with the exit status the opener returns. In these rows status 3 goes
    // with the no-program text, 2 with the missing-file text and 4 with the failed-program text.
    // The web and mail rows expect spaces sent as %20 but shown raw in the message, and the mail
    // message shows the address and subject without the body.
    const struct {
        const char *row;
        QString target;
        int status;
        QString handed;        // what the opener gets
        QStringList shown;     // texts the message holds
        QString logged;        // the log line's reason
    } rows[] = {
        {"file_without_program", QStringLiteral("file://") + eula, 3, eula,
         {QStringLiteral("This file could not be opened:\n\n") + eula, QStringLiteral("No program on this computer could open it.")},
         QStringLiteral("no program for it is installed")},
        {"missing_file", QStringLiteral("history.48101.BOB.htm"), 2, folder.file_path(QStringLiteral("history.48101.BOB.htm")),
         {folder.file_path(QStringLiteral("history.48101.BOB.htm")), QStringLiteral("The file does not exist.")},
         QStringLiteral("the file does not exist")},
        {"web_page", QStringLiteral("https://www.kelvo.example/survey/survey.asp?prodid=48101&email=a b"), 4,
         QStringLiteral("https://www.kelvo.example/survey/survey.asp?prodid=48101&email=a%20b"),
         {QStringLiteral("No web browser could open this address:\n\nhttps://www.kelvo.example/survey/survey.asp?prodid=48101&email=a b")},
         QStringLiteral("the program for it failed (status 4)")},
        {"mail", QStringLiteral("mailto:support@kelvo.example?subject=Assistance Requested&BODY=Place question"), 4,
         QStringLiteral("mailto:support@kelvo.example?subject=Assistance%20Requested&BODY=Place%20question"),
         {QStringLiteral("No mail program could start a message to:\n\nsupport@kelvo.example\nSubject: Assistance Requested")},
         QStringLiteral("the program for it failed (status 4)")},
    };
    // The message list and the log are reset for every row, so each row's checks see only its own
    // message and its own log line. A new opener per row carries that row's status.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        sandbox.dialogs.messages.clear();
        QFile::remove(QStringLiteral("error.log"));
        stand_in_opener opener(row.status);
        open_document(nullptr, row.target, show_normal);
        // ASSERT stops the row before messages[0] is read when no message came.
        ASSERT_TRUE(message_shown());
        EXPECT_EQ(opener.handed(), QStringList{row.handed});
        ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
        EXPECT_EQ(sandbox.dialogs.messages[0].title, QStringLiteral("Could Not Open"));
        for (const QString &text : row.shown)
            EXPECT_TRUE(sandbox.dialogs.messages[0].text.contains(text)) << sandbox.dialogs.messages[0].text.toStdString();
        const QString log = error_log();
        EXPECT_TRUE(log.contains(QStringLiteral(" - open_document() - Shell31 - Could not open "))) << log.toStdString();
        // The log must end with the row's reason, then " - " and a CRLF line end, so the failure
        // adds exactly one finished line.
        EXPECT_TRUE(log.endsWith(row.logged + QStringLiteral(" - \r\n"))) << log.toStdString();
    }
}

TEST_F(desktop_open, a_desktop_without_an_opener_is_told_as_well)
{
    // Built with no status, the opener object leaves the desktop with no opener at all. The target
    // must still appear in both the message and the log.
    stand_in_opener none(std::nullopt);
    open_document(nullptr, QStringLiteral("https://www.kelvo.example/eula.htm"), show_normal);
    ASSERT_TRUE(message_shown());
    EXPECT_TRUE(sandbox.dialogs.messages[0].text.contains(QStringLiteral("https://www.kelvo.example/eula.htm")));
    EXPECT_TRUE(error_log().contains(QStringLiteral("Could not open https://www.kelvo.example/eula.htm")));
}

TEST_F(desktop_open, an_opener_that_succeeds_shows_nothing)
{
    stand_in_opener opener(0);
    open_document(nullptr, QStringLiteral("https://www.kelvo.example/"), show_normal);
    // Waiting for the one run first means the shorter message check below starts after the
    // hand-over, not before it.
    ASSERT_TRUE(opener.wait_for_runs(1));
    EXPECT_FALSE(message_shown(500)); // the opener has ended by now
    // An absent log reads as empty through error_log, so this also passes when no log file was
    // created.
    EXPECT_TRUE(error_log().isEmpty());
}
