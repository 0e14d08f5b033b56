#include "setup/update_check.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// A web server on the loopback address that answers every request with one body (or
// with an error status, or not at all).
class loopback_site : public QObject {
public:
    QByteArray body;
    QByteArray status = "200 OK";
    bool silent = false;
    bool without_length = false; // the body's end shown only by the connection's close
    QStringList paths;

    loopback_site()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    if (silent)
                        return;
                    const QByteArray length = without_length ? QByteArray() : "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\n" + length + "Connection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

// The maker's site moved onto the loopback server, and a program folder and a working
// folder of its own.
struct setup_update_check : testing::Test {
    program_sandbox sandbox;
    loopback_site site;
    QTemporaryDir program;
    temporary_working_folder work;

    void SetUp() override
    {
        test_descriptor.release = QStringLiteral("5.12");
        app_state.app_dir = program.path(); // without a final "/": the check adds one
        qputenv("VEXO_MAKER_SITE", site.address().toLatin1());
    }
    void TearDown() override { qunsetenv("VEXO_MAKER_SITE"); }
    QString only_message()
    {
        EXPECT_EQ(sandbox.dialogs.messages.size(), 1u);
        return sandbox.dialogs.messages.empty() ? QString() : sandbox.dialogs.messages.front().text;
    }
};

const QString latest = QStringLiteral("You have the latest version.  Thank you for using Kelvo Software.");
const QString no_connection = QStringLiteral("You will need to have an active connection to the Internet to check for updates.");
const QString offer = QStringLiteral("There is a update available.  Click OK to download");

TEST_F(setup_update_check, the_downloaded_version_decides_the_message)
{
    const std::pair<const char *, QString> cases[] = {
        {"5.11", latest},           // numerically older, above "4.0" as text
        {"5.2", offer},             // 5.2 is greater than 5.12 as a number
        {"3.9", no_connection},     // not above "4.0" as text
        {"", no_connection},        // an empty download
        {"5.2\r\n", offer},         // a file ending in a line end
        {"\"5.12\"", latest},
    };
    for (const auto &[served, message] : cases) {
        sandbox.dialogs.messages.clear();
        if (message == offer)
            sandbox.dialogs.queue(reply::cancel);
        site.body = served;
        check_for_upgrade(nullptr);
        EXPECT_EQ(only_message(), message) << served;
    }
    EXPECT_EQ(site.paths.value(0), QStringLiteral("/Version.txt"));
    EXPECT_TRUE(sandbox.shell.opened_targets.empty()); // every offer was cancelled
    EXPECT_TRUE(sandbox.dialogs.problems.isEmpty());
}

QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(setup_update_check, ok_on_the_offer_opens_the_download_page_and_the_file_stays)
{
    site.body = "5.2";
    check_for_upgrade(nullptr);
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages[0].title, QStringLiteral("Update Available"));
    EXPECT_EQ(sandbox.shell.opened_targets, std::deque<QString>{site.address() + QStringLiteral("/eula.htm 1")});
    // Started elsewhere, as an installed program is, the file goes to the working folder
    // and the program folder stays as installed.
    EXPECT_EQ(file_content(work.file_path(QStringLiteral("Version.txt"))), QByteArray("\"5.2\"\r\n"));
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Version.txt"))));
}

TEST_F(setup_update_check, a_program_run_in_its_own_folder_writes_the_file_there)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(program.path());
    site.body = "5.11";
    check_for_upgrade(nullptr);
    QDir::setCurrent(previous);
    EXPECT_EQ(only_message(), latest);
    EXPECT_EQ(file_content(program.filePath(QStringLiteral("Version.txt"))), QByteArray("\"5.11\"\r\n"));
}

TEST_F(setup_update_check, a_failed_transfer_is_a_missing_connection)
{
    site.status = "404 Not Found";
    site.body = "<html>9.9</html>";
    check_for_upgrade(nullptr);
    EXPECT_EQ(only_message(), no_connection);

    sandbox.dialogs.messages.clear();
    site.silent = true; // never answers: the time-out ends the wait
    check_for_upgrade(nullptr, 300);
    EXPECT_EQ(only_message(), no_connection);

    sandbox.dialogs.messages.clear();
    qputenv("VEXO_MAKER_SITE", "http://127.0.0.1:1"); // nothing listens there
    check_for_upgrade(nullptr);
    EXPECT_EQ(only_message(), no_connection);
}

// A version text is a few bytes: an answer past 64 KiB, announced or not, is broken off and
// counts as no connection, whatever it ends with; one within the cap is read.
TEST_F(setup_update_check, an_answer_past_the_cap_is_broken_off)
{
    const QByteArray padding(60 * 1024, '\n');
    const QByteArray huge(1024 * 1024, '\n');
    const std::tuple<const char *, QByteArray, bool, QString> cases[] = {
        {"within the cap", padding + "5.11", false, latest},
        {"announced past it", huge + "5.11", false, no_connection},
        {"grown past it", huge + "5.11", true, no_connection},
    };
    for (const auto &[what, body, without_length, message] : cases) {
        sandbox.dialogs.messages.clear();
        site.body = body;
        site.without_length = without_length;
        check_for_upgrade(nullptr);
        EXPECT_EQ(only_message(), message) << what;
    }
}

} // namespace
