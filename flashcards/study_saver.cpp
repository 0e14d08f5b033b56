/*
 * Sets up the study saver. install_study_saver stores in settings which test this is, where this
 * program is and the working folder, then finds the saver program. It writes a desktop autostart
 * entry that points at the saver and starts the saver unless its lock shows it already runs. Every
 * exit path tells the user the outcome in a message box. The helpers build the entry: entry_string
 * escapes a string value, desktop_exec_argument quotes a path for the Exec line, and command_word
 * quotes it for start_program.
 */
#include "flashcards/study_saver.h"
#include "flashcards/study_saver_entry.h"
#include "banks/records.h"
#include "flashcards/saver/saver_files.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {
const QString saver_file = QStringLiteral("kelvo_study_saver.scr");
const QString title = QStringLiteral("Kelvo Study Saver");

// A desktop entry's string value: backslashes and control characters escaped.
QString entry_string(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        // Backslash is tested first, and each source character is written once, so no escape is
        // escaped again.
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

bool write_entry(const QString &path, const QString &text)
{
    // The autostart folder is created first because it may not exist yet. A failure here or in
    // replace_file comes back as false for the caller's message.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    try {
        replace_file(path, text.toUtf8());
        return true;
    } catch (const app_error &) {
        return false;
    }
}

// The saver's path as the first word of a command line (a quote inside is written as three).
QString command_word(const QString &path)
{
    // For a path a"b the word is "a"""b", with the quote tripled inside the outer quotes.
    QString escaped = path;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString executable_path(const QString &folder, const QString &file_name)
{
    // "/opt/x" with "y" gives "/opt/x/y", and "/opt/x/" gives the same, without a doubled slash.
    return folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + file_name;
}

QString desktop_exec_argument(const QString &path)
{
    // Two layers are applied. Inside the quotes, the characters quote, backquote, dollar and
    // backslash get a backslash, and % becomes %%. Then entry_string escapes every backslash again
    // as a string value. The path /a\b becomes "/a\\b" after the first layer and "/a\\\\b" after
    // the second.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'%') {
            quoted += QStringLiteral("%%");
            continue;
        }
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return entry_string(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString study_saver_autostart_entry(const QString &saver_path)
{
    // TryExec gets the bare path, escaped only as a string value. Exec gets it as one quoted
    // argument, so a path with spaces stays one word.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.4\n"
                          "Name=Kelvo Study Saver\n"
                          "Comment=Shows the flash cards of your practice test while the computer is idle\n"
                          "TryExec=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(entry_string(saver_path), desktop_exec_argument(saver_path));
}

bool study_saver_running()
{
    QLockFile probe(study_saver_lock_path());
    probe.setStaleLockTime(0); // the saver holds it for hours; only a dead holder frees it
    // Getting the lock means no saver holds it. It is released at once, so a saver started later
    // can take it.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Only LockFailedError means another process holds the lock. Any other error, such as a lock
    // file that cannot be created, counts as not running.
    return probe.error() == QLockFile::LockFailedError;
}

void install_study_saver()
{
    // The saver program finds the test to show only in these settings.
    try {
        save_setting(keys::which_test, test_descriptor.test_id);
        save_setting(keys::where_test, executable_path(program_folder(), QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        save_setting(keys::work_folder, QDir::currentPath());
    } catch (const app_error &) {
        message_box(QStringLiteral("The study saver could not be set: its settings could not be stored, because the settings "
                                   "folder \"%1\" cannot be written.")
                        .arg(QDir::toNativeSeparators(settings_folder())),
                    buttons::ok, title);
        // Settings failures stop here, before any autostart entry is written.
        return;
    }

    // An empty result means none of the searched folders holds the saver.
    const QString saver = search_path_for(saver_file);
    if (saver.isEmpty()) {
        message_box(QStringLiteral("The study saver program \"%1\" was not found in the program folder, the working folder or "
                                   "the folders of the system path, so the study saver cannot be set up. Reinstall the program "
                                   "to restore it.")
                        .arg(saver_file),
                    buttons::ok, title);
        return;
    }
    const QString entry = study_saver_autostart_path();
    if (!write_entry(entry, study_saver_autostart_entry(saver))) {
        message_box(QStringLiteral("The study saver could not be registered to start with your desktop session: the file "
                                   "\"%1\" could not be written.")
                        .arg(QDir::toNativeSeparators(entry)),
                    buttons::ok, title);
        return;
    }
    // The entry is already written by this point, so a failed start still leaves the saver
    // registered, and the message says so.
    if (!study_saver_running()) {
        try {
            start_program(command_word(saver));
        } catch (const app_error &) {
            message_box(QStringLiteral("The study saver is registered and will start with your next desktop session, but "
                                       "\"%1\" could not be started now.")
                            .arg(QDir::toNativeSeparators(saver)),
                        buttons::ok, title);
            return;
        }
    }
    message_box(QStringLiteral("The study saver now shows the flash cards of this test whenever the computer has been idle for "
                               "%1 minutes. It starts with your desktop session.")
                    .arg(study_saver_idle_minutes()),
                buttons::ok, title);
}
