/*
 * Opens a URL with xdg-open in an unparented QProcess, or with QDesktopServices when xdg-open
 * cannot be found. Either way, a failure becomes an error-log line and a message box. The opener's
 * exit status chooses the reason text and whether the file is reported as missing. The URL's
 * scheme chooses the mail, file or web wording of the message.
 */
#include "platform/desktop_open.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {

// The exit status xdg-open gives when a file it was asked to open does not exist.
constexpr int opener_file_missing = 2;

QString opener_failure(int status)
{
    switch (status) {
    case 1: return QStringLiteral("the opener rejected its command line");
    case opener_file_missing: return QStringLiteral("the file does not exist");
    case 3: return QStringLiteral("no program for it is installed");
    // Any other status is shown with its number: status 4 gives "the program for it failed (status
    // 4)".
    default: return QStringLiteral("the program for it failed (status %1)").arg(status);
    }
}

QString failure_message(const QUrl &target, bool missing)
{
    if (target.scheme() == QLatin1String("mailto")) {
        QString text = QStringLiteral("No mail program could start a message to:\n\n") + target.path();
        // Fully decoded, so "%20" in the subject shows as a space.
        const QString subject = QUrlQuery(target).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
        if (!subject.isEmpty())
            text += QStringLiteral("\nSubject: ") + subject;
        return text + QStringLiteral("\n\nYou can write to this address with your own mail program.");
    }
    if (target.isLocalFile()) {
        const QString why = missing ? QStringLiteral("The file does not exist.")
                                    : QStringLiteral("No program on this computer could open it.");
        return QStringLiteral("This file could not be opened:\n\n") + target.toLocalFile() + QStringLiteral("\n\n") + why;
    }
    return QStringLiteral("No web browser could open this address:\n\n") + target.toString()
        + QStringLiteral("\n\nYou can copy the address into a web browser.");
}

void report_failure(const QUrl &target, const QString &why, bool missing)
{
    log_error(log_contexts::open_document, {err_cannot_open, QStringLiteral("Could not open %1: %2").arg(target.toString(), why)});
    message_box(failure_message(target, missing), buttons::ok, QStringLiteral("Could Not Open"));
}

} // namespace

void open_with_desktop(const QUrl &target)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(target))
            report_failure(target, QStringLiteral("no opener"), target.isLocalFile() && !QFileInfo::exists(target.toLocalFile()));
        return;
    }
    // Not parented and never deleted before it ends: a browser the opener keeps running
    // would otherwise be ended with it, and outlives the program as it should.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Reports only a normal exit with a non-zero status; a crashed opener deletes itself without a
    // report.
    QObject::connect(process, &QProcess::finished, process, [process, target](int status, QProcess::ExitStatus how) {
        process->deleteLater();
        if (how == QProcess::NormalExit && status != 0)
            report_failure(target, opener_failure(status), status == opener_file_missing);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, target](QProcess::ProcessError error) {
        // Only FailedToStart is handled here, since finished never follows it, so the process has
        // to be deleted on this path; other errors are followed by finished.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        report_failure(target, process->errorString(), false);
    });
    // Local files go as plain paths; other URLs go in encoded form, so spaces and non-ASCII
    // characters are passed as percent escapes.
    process->start(opener, {target.isLocalFile() ? target.toLocalFile() : QString::fromUtf8(target.toEncoded())});
}
