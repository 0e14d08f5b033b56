/*
 * Hands work to the desktop and reads the INI files exercise programs leave. open_document and
 * start_program first check for a recorder set by set_shell_recorder; while one is set, nothing
 * reaches the desktop, and the recorder's return decides whether start_program raises. Otherwise a
 * target becomes a URL, a help file is swapped for its HTML pages when no help viewer is known,
 * and programs start detached. An INI read passes through read_exercise_value, read_ini_value,
 * ini_lookup and ini_value_in in turn, while close_windows_titled closes this program's windows
 * through Qt and, under X11, asks other clients' windows to close.
 */
#include "platform/shell.h"
#include "platform/desktop_open.h"
#include "platform/errors.h"
#include "platform/files.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <QWidget>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// Shared by open_document and start_program; nullptr means real hand-overs.
shell_recorder *recorder = nullptr;

QUrl target_url(const QString &target)
{
    const QUrl url(target);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(resolve_path(target)).absoluteFilePath());
}

// An exercise program's INI file is a few lines; what lies beyond this is never read.
constexpr qint64 ini_file_limit = 1024 * 1024;

// The INI file's value for section and key, looked up without regard to case.
std::optional<QString> ini_lookup(const QString &path, const QString &section, const QString &key)
{
    QByteArray content;
    try {
        // Any read failure, such as a missing or unreadable file, counts as an absent key, which
        // read_ini_value turns into the path.
        content = read_file_start(path, ini_file_limit);
    } catch (const app_error &) {
        return std::nullopt;
    }
    return ini_value_in(content, section, key);
}

// Whether the desktop names a default program for compiled help (xdg-mime knows each
// desktop's own way of recording it).
bool has_help_viewer()
{
    const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg_mime.isEmpty())
        return false;
    // Both MIME names are asked in turn; the first with a non-empty default answers true.
    for (const char *type : {"application/vnd.ms-htmlhelp", "application/x-chm"}) {
        QProcess query;
        query.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)});
        // Each query may wait up to five seconds, so a desktop without a viewer can delay opening
        // the help by up to ten.
        if (query.waitForFinished(5000) && !query.readAllStandardOutput().trimmed().isEmpty())
            return true;
    }
    return false;
}

// The help file is compiled HTML, which a stock desktop has no viewer for: there the same
// pages open in the browser, from the help folder installed beside the help file (or in
// the program folder, as the working folder holds only a copy of the file).
QUrl readable_help(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    const QFileInfo file(url.toLocalFile());
    if (file.suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) != 0)
        return url;
    // A missing help file also falls through to the HTML pages, when they exist.
    if (file.isFile() && has_help_viewer())
        return url;
    // The help file's own folder is tried before the program folder, and the first index.html
    // found wins; with none, the original URL goes to the desktop unchanged.
    for (const QString &folder : {file.absolutePath(), program_folder()}) {
        const QFileInfo pages(QDir(folder).filePath(QStringLiteral("help/index.html")));
        if (pages.isFile())
            return QUrl::fromLocalFile(pages.absoluteFilePath());
    }
    return url;
}

void close_x11_windows_titled(const QString &text)
{
    // Without an X11 connection, only close_windows_titled's pass over Qt windows takes effect.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return;
    Display *display = x11->display();
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root_return, parent_return, *children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root window are examined; their list is freed at the end.
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent_return, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        // The title may sit on the top-level or on the client window a manager reparented.
        Window candidates[2] = {children[i], None};
        Window r, p, *sub = nullptr;
        unsigned int n = 0;
        // Of a top-level's children, only the last one listed is checked for a title.
        if (XQueryTree(display, children[i], &r, &p, &sub, &n) && n > 0)
            candidates[1] = sub[n - 1];
        if (sub)
            XFree(sub);
        for (Window w : candidates) {
            if (w == None)
                continue;
            QString title;
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char *data = nullptr;
            // _NET_WM_NAME is read as UTF-8, up to 64 32-bit units (256 bytes); a window without
            // it falls back to the older WM_NAME in the local encoding.
            if (XGetWindowProperty(display, w, net_wm_name, 0, 64, False, utf8, &type, &format, &items, &after, &data) == Success && data) {
                title = QString::fromUtf8(reinterpret_cast<char *>(data), static_cast<int>(items));
                XFree(data);
            } else {
                char *name = nullptr;
                if (XFetchName(display, w, &name) && name) {
                    title = QString::fromLocal8Bit(name);
                    XFree(name);
                }
            }
            // As with Qt windows, only the first 255 characters of a title are searched, case
            // mattering. The WM_DELETE_WINDOW message asks the client to close itself rather than
            // forcing it, and one request per top-level is enough, hence the break.
            if (title.left(255).contains(text)) {
                XEvent event{};
                event.xclient.type = ClientMessage;
                event.xclient.window = w;
                event.xclient.message_type = protocols;
                event.xclient.format = 32;
                event.xclient.data.l[0] = static_cast<long>(delete_window);
                event.xclient.data.l[1] = CurrentTime;
                XSendEvent(display, w, False, NoEventMask, &event);
                break;
            }
        }
    }
    if (children)
        XFree(children);
    // Flushes the queued requests to the X server before returning.
    XSync(display, False);
}
} // namespace

void set_shell_recorder(shell_recorder *r)
{
    recorder = r;
}

void open_document(QWidget *, const QString &target, int mode)
{
    // A recorder receives the target as given, before any URL resolution.
    if (recorder) {
        recorder->opened(target, mode);
        return;
    }
    // The owner and mode play no part on this path.
    open_with_desktop(readable_help(target_url(target)));
}

void start_program(const QString &command_line, int mode)
{
    if (recorder) {
        // A recorder returning false raises the same error as a real failed start.
        if (!recorder->started(command_line, mode))
            raise_error(err_file_not_found);
        return;
    }
    // Splits with shell-like quoting, so "\"my prog\" -x" gives the program "my prog" and one
    // argument.
    QStringList words = QProcess::splitCommand(command_line);
    if (words.isEmpty())
        raise_error(err_file_not_found);
    const QString program = resolve_path(words.takeFirst());
    if (!QProcess::startDetached(program, words))
        raise_error(err_file_not_found);
}

std::optional<QString> ini_value_in(const QByteArray &content, const QString &section, const QString &key)
{
    bool in_section = false;
    // Only the first matching key in a matching section counts. If the first section of that name
    // lacks the key, a later section with the same name is searched too. Example: "[Score]\nTotal
    // = \"42\"" with section "score" and key "TOTAL" gives 42.
    for (const QByteArray &raw : content.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // A header without a closing bracket ends the current section without starting
            // another.
            in_section = close > 0 && line.mid(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!in_section || line.startsWith(QLatin1Char(';')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // Quotes are dropped only when the same kind stands at both ends, so "\"a'" stays as
        // written.
        if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                                  || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

QString read_ini_value(const QString &section, const QString &key, const QString &path)
{
    constexpr int buffer_size = 60;
    const std::optional<QString> value = ini_lookup(path, section, key);
    // Example: a missing key in "/home/u/out.ini" returns that path, cut to 59 characters; a found
    // value "  7  " returns "7".
    const QString found = (value ? *value : path).left(buffer_size - 1);
    if (found.isEmpty())
        return {};
    const QString trimmed = found.trimmed();
    // Text from an embedded NUL onward is dropped.
    const int nul = trimmed.indexOf(QChar(0));
    return nul >= 0 ? trimmed.left(nul) : trimmed;
}

QString read_exercise_value(const QString &section, const QString &key)
{
    QString folder = program_folder();
    // Drops a trailing slash so the joined path has a single separator.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return read_ini_value(section, key, folder + QStringLiteral("/out.ini"));
}

void close_windows_titled(const QString &text)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowTitle().left(255).contains(text))
            window->close();
    // Other clients' windows are reached only on the xcb platform; elsewhere only this program's
    // own windows close.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        close_x11_windows_titled(text);
}

QString search_path_for(const QString &file_name)
{
    // The first existing regular file wins, and empty PATH entries are skipped. Each candidate
    // passes through resolve_path before the check.
    QStringList folders{program_folder(), QDir::currentPath()};
    folders += qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QString candidate = resolve_path(QDir(folder).filePath(file_name));
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}
