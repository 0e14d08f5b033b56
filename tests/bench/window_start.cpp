/*
 * Measures how long a child program takes to show a window by watching an X server's map events on
 * the root window. The constructor connects to DISPLAY, or starts Xvfb and reads its display
 * number, then subscribes to the root window's substructure events. time_to_window drops queued
 * events, starts the child, and waits for a MapNotify whose window's _NET_WM_NAME holds the title.
 * The connection stays open across calls; the destructor closes it and ends any server it started.
 */
#include "tests/bench/window_start.h"
#include <QElapsedTimer>
#include <poll.h>
// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Keeps Xlib's Display type out of the header.
struct window_start_clock::display {
    Display *x = nullptr;
};

namespace {

// A window may be gone before its title is read.
int ignore_errors(Display *, XErrorEvent *)
{
    return 0;
}

// Reads at most 1024 32-bit units of _NET_WM_NAME as UTF-8. A missing property or a failed read
// gives an empty title.
QString title_of(Display *x, Window window)
{
    const Atom name = XInternAtom(x, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QString title;
    if (XGetWindowProperty(x, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after, &data) == Success && data)
        title = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    return title;
}

} // namespace

window_start_clock::window_start_clock() : display_(std::make_unique<display>())
{
    // Set before any request, so an error about a vanished window does not reach Xlib's default
    // handler, which exits.
    XSetErrorHandler(ignore_errors);
    name_ = qEnvironmentVariable("DISPLAY");
    if (name_.isEmpty()) {
        // The server writes its display number once it accepts clients.
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24")});
        if (!server_.waitForReadyRead(20000))
            qFatal("no X display: set DISPLAY or install Xvfb (Debian xvfb)");
        // With -displayfd 1 the server prints only its number on standard output, so a line "1"
        // becomes the name ":1".
        name_ = QLatin1Char(':') + QString::fromLatin1(server_.readAllStandardOutput().trimmed());
    }
    display_->x = XOpenDisplay(name_.toLocal8Bit().constData());
    if (!display_->x)
        qFatal("cannot open the X display %s", qPrintable(name_));
    // SubstructureNotifyMask on the root reports the mapping of top-level windows. XSync makes the
    // selection take effect before the first child starts.
    XSelectInput(display_->x, DefaultRootWindow(display_->x), SubstructureNotifyMask);
    XSync(display_->x, False);
}

window_start_clock::~window_start_clock()
{
    XCloseDisplay(display_->x);
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        server_.waitForFinished(5000);
    }
}

double window_start_clock::time_to_window(const QString &program, const QStringList &arguments, const QString &title)
{
    Display *x = display_->x;
    // What an earlier program left on the way is not this one's.
    XSync(x, True);
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache_.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder.path());
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    double shown = -1;
    while (shown < 0 && clock.elapsed() < 20000) {
        // When nothing is queued, poll waits on the connection's socket for at most 50 ms, so the
        // 20 second limit is checked again at least that often.
        if (!XPending(x)) {
            pollfd wake{ConnectionNumber(x), POLLIN, 0};
            poll(&wake, 1, 50);
        }
        while (shown < 0 && XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            // Any window's mapping reaches here, not only the child's; the title match picks the
            // window, and an empty title matches every one.
            if (event.type == MapNotify && title_of(x, event.xmap.window).contains(title))
                shown = clock.nsecsElapsed() / 1e6;
        }
    }
    // The child is killed whether or not its window appeared.
    child.kill();
    child.waitForFinished(10000);
    return shown;
}
