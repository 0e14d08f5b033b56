#include "setup/update_check.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/maker.h"
#include "platform/shell.h"
#include "platform/text.h"
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

constexpr qint64 download_limit = 64 * 1024;

// The downloaded text written as one quoted string and a line end. Line ends that close
// the download are dropped first: a version file ending in a line end would otherwise
// leave only the closing quote on the last line.
QByteArray version_file_content(QString downloaded)
{
    while (downloaded.endsWith(u'\n') || downloaded.endsWith(u'\r'))
        downloaded.chop(1);
    return (QLatin1Char('"') + downloaded + QLatin1Char('"') + crlf).toUtf8();
}

// The file's last line without double quotes.
QString last_line_unquoted(const QString &content)
{
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = content.split(line_end);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end that closes the last line
    return lines.isEmpty() ? QString() : lines.last().remove(QLatin1Char('"'));
}

// The program folder when the program runs in it. An installed program runs in the
// student's working folder instead, and its own folder is not the student's to write:
// a file left there by a run as root would keep the package manager from removing it.
QString version_file_path()
{
    QString folder = app_state.app_dir;
    if (QFileInfo(folder).canonicalFilePath() != QDir::current().canonicalPath())
        folder = QDir::currentPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Version.txt");
}

} // namespace

QString download_text(const QUrl &address, int timeout_ms)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A version text is a few bytes: an answer announced or grown past the cap is no
    // version file, and is dropped before it is held.
    bool too_large = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > download_limit || total > download_limit) {
            too_large = true;
            loop.quit();
        }
    });
    deadline.start(timeout_ms);
    // The check blocks the program as the transfer control did: no clicks meanwhile.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (too_large || !reply->isFinished()) {
        reply->abort();
        return {};
    }
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > download_limit)
        return {};
    return QString::fromUtf8(reply->readAll());
}

QString version_in_download(const QString &downloaded)
{
    return last_line_unquoted(QString::fromUtf8(version_file_content(downloaded)));
}

update_verdict judge_version(const QString &version, const QString &release)
{
    if (val(version) > val(release))
        return update_verdict::update_available;
    if (QString::compare(version, QStringLiteral("4.0"), Qt::CaseSensitive) > 0)
        return update_verdict::latest_version;
    return update_verdict::no_connection;
}

void check_for_upgrade(QWidget *owner, int timeout_ms)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString downloaded = download_text(QUrl(maker_site() + QStringLiteral("/Version.txt")), timeout_ms);
    QApplication::restoreOverrideCursor();

    // The version goes through "Version.txt"; a folder the program may not write to leaves
    // the downloaded text to be read as the file would be.
    QString version = version_in_download(downloaded);
    step(silent, [&] {
        replace_file(version_file_path(), version_file_content(downloaded));
        version = last_line_unquoted(QString::fromUtf8(read_file_start(version_file_path(), 4 * download_limit)));
    });

    switch (judge_version(version, test_descriptor.release)) {
    case update_verdict::update_available:
        if (message_box(QStringLiteral("There is a update available.  Click OK to download"), buttons::ok_cancel,
                        QStringLiteral("Update Available"))
            == reply::ok)
            open_document(owner, maker_site() + QStringLiteral("/eula.htm"), show_normal);
        break;
    case update_verdict::latest_version:
        message_box(QStringLiteral("You have the latest version.  Thank you for using Kelvo Software."));
        break;
    case update_verdict::no_connection:
        message_box(QStringLiteral("You will need to have an active connection to the Internet to check for updates."));
        break;
    }
}
