#pragma once
// Times programs from their start to their window on an X display, as a desktop sees it
// appear: the server's report that a window whose title holds a given text is mapped.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class window_start_clock {
public:
    // Uses the display DISPLAY names, or starts a virtual one (Xvfb) for the run.
    window_start_clock();
    ~window_start_clock();
    window_start_clock(const window_start_clock &) = delete;
    window_start_clock &operator=(const window_start_clock &) = delete;

    // Milliseconds from the program's start until a window whose title holds `title` is
    // mapped, the program run in a fresh working folder and settings store, with the cache
    // its earlier starts left; the program is ended then. -1 when no such window appears
    // within 20 seconds.
    double time_to_window(const QString &program, const QStringList &arguments, const QString &title);

private:
    struct display;
    std::unique_ptr<display> display_;
    QProcess server_;
    QString name_;
    QTemporaryDir cache_;
};
