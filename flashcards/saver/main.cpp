// kelvo_study_saver.scr: starts the practice test's flash cards in saver mode whenever the
// user's session has been idle for a while. "Set as DEFAULT Screen Saver" registers it to
// start with the desktop session and leaves the test to show in the settings.
#include "flashcards/saver/dbus_idle.h"
#include "flashcards/saver/idle_watch.h"
#include "flashcards/saver/saver_files.h"
#include "flashcards/saver/saver_notices.h"
#include "flashcards/saver/x11_idle.h"
#include "platform/settings.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
const QString title = QStringLiteral("kelvo_study_saver");

bool graphical_session()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void print_problem(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

// A problem that ends the saver: told on the desktop when there is one, and on stderr.
int give_up(const QString &text)
{
    print_problem(text);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::warning(nullptr, title, text);
    return 1;
}

bool wayland_session()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

// The desktop as the notices name it: its name and whether it runs on Wayland or X11.
QString desktop_name()
{
    const QString name = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return (name.isEmpty() ? QStringLiteral("unknown") : name) + (wayland_session() ? QStringLiteral(" (Wayland)") : QStringLiteral(" (X11)"));
}

std::unique_ptr<idle_source> find_idle_source()
{
    const bool x_display = !qEnvironmentVariableIsEmpty("DISPLAY");
    for (idle_kind kind : idle_source_order(x_display, wayland_session())) {
        std::unique_ptr<idle_source> source;
        switch (kind) {
        case idle_kind::x11_screen_saver:
            source = open_x11_idle_source();
            break;
        case idle_kind::mutter_idle_monitor:
            source = open_mutter_idle_source();
            break;
        case idle_kind::freedesktop_screen_saver:
            source = open_freedesktop_idle_source();
            break;
        }
        if (source)
            return source;
    }
    return nullptr;
}

qint64 idle_delay_ms()
{
    return qint64(study_saver_idle_minutes()) * 60 * 1000;
}

// Starts the presenter of the test chosen last, read afresh so that a new choice counts
// at once. A failure is shown once until a start succeeds again; once the practice test
// and this program itself have been removed there is nothing left to start.
presenter_start start_presenter(const QString &saver_path)
{
    static QPointer<QMessageBox> shown;
    const QString program = get_setting(keys::where_test);
    if (!QFileInfo::exists(program) && !QFileInfo::exists(saver_path))
        return presenter_start::program_removed;
    const QString test = get_setting(keys::which_test);
    // The practice test keeps its files in the folder it runs in: the one it was set from,
    // or else its own.
    QString folder = get_setting(keys::work_folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(program).absolutePath();
    if (QProcess::startDetached(program, {QStringLiteral("aaaa") + test}, folder)) {
        if (shown)
            shown->close();
        return presenter_start::started;
    }
    const QString text = QStringLiteral("The practice test \"%1\" could not be started to show its flash cards. "
                                        "If it was moved or removed, open it again and click \"Set as DEFAULT Screen Saver\" "
                                        "on the \"Kelvo Study Saver\" tab of its setup screen.")
                             .arg(QDir::toNativeSeparators(program));
    print_problem(text);
    if (!shown && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        shown = new QMessageBox(QMessageBox::Warning, title, text);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->show();
    }
    return presenter_start::failed;
}
} // namespace

int main(int argc, char *argv[])
{
    // Message boxes need the desktop; without one the saver still runs and reports on stderr.
    std::unique_ptr<QCoreApplication> application(graphical_session() ? new QApplication(argc, argv)
                                                                      : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(title);
    // The saver watches for the whole session: closing one of its messages does not end it.
    if (auto *gui = qobject_cast<QApplication *>(application.get()))
        gui->setQuitOnLastWindowClosed(false);
    const QString saver_path = QCoreApplication::applicationFilePath();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the flash cards of the practice test chosen with \"Set as DEFAULT "
                                                    "Screen Saver\" after %1 minutes without keyboard or mouse input (setting "
                                                    "\"idle_minutes\").")
                                         .arg(idle_delay_ms() / 60000));
    parser.addHelpOption();
    parser.process(*application);

    QLockFile lock(study_saver_lock_path());
    lock.setStaleLockTime(0); // the saver holds it for the whole session; only a dead holder frees it
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError)
            return 0; // already watching this session
        return give_up(QStringLiteral("The study saver cannot create its lock file \"%1\", which keeps it from running twice in "
                                      "a session, so it does not run. Check that the folder can be written.")
                           .arg(QDir::toNativeSeparators(study_saver_lock_path())));
    }

    if (get_setting(keys::which_test).isEmpty() || get_setting(keys::where_test).isEmpty())
        return give_up(QStringLiteral("No practice test has been chosen for the study saver. Open the practice test, go to the "
                                      "\"Kelvo Study Saver\" tab of its setup screen and click \"Set as DEFAULT Screen Saver\"."));

    // Without a trustworthy idle time the saver does not guess: it says so once for this
    // desktop and stays off.
    const std::unique_ptr<idle_source> idle = find_idle_source();
    if (!idle) {
        const QString desktop = desktop_name();
        if (told_desktop_unsupported(desktop))
            return 0;
        remember_desktop_unsupported(desktop);
        give_up(QStringLiteral("The study saver cannot run on this desktop (%1): it offers no service that tells how long "
                               "the session has been idle (org.gnome.Mutter.IdleMonitor or org.freedesktop.ScreenSaver on "
                               "D-Bus, or on X11 the screen-saver extension). The study saver stays off and will not "
                               "show this message again on this desktop.")
                    .arg(desktop));
        return 0;
    }

    const std::vector<std::unique_ptr<idle_inhibitor>> inhibitors = open_desktop_inhibitors();
    std::vector<idle_inhibitor *> watched;
    for (const auto &inhibitor : inhibitors)
        watched.push_back(inhibitor.get());
    idle_watch watch(*idle, watched, idle_delay_ms(), [&] { return start_presenter(saver_path); });
    QTimer next_look;
    next_look.setSingleShot(true);
    // Looking early is harmless; a minute at most keeps the timer within its range.
    QObject::connect(&next_look, &QTimer::timeout, [&] {
        const std::optional<qint64> wait = watch.look();
        if (!wait) {
            QCoreApplication::quit();
            return;
        }
        next_look.start(static_cast<int>(std::min<qint64>(*wait, 60000)));
    });
    next_look.start(0);
    return application->exec();
}
