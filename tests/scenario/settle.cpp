#include "tests/scenario/settle.h"
#include "platform/event_wait.h"
#include "platform/html_view.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

int event_loop_level()
{
    return QThread::currentThread()->loopLevel();
}

bool program_busy()
{
    if (waits_in_progress() > 0)
        return true;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        if (auto *view = qobject_cast<html_view *>(widget); view && view->busy())
            return true;
    return false;
}

void process_events_until(const std::function<bool()> &done, int bound_ms)
{
    QElapsedTimer total;
    total.start();
    QTimer wake;
    wake.start(2);
    while (!done() && total.elapsed() < bound_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void settle(int bound_ms, int quiet_ms)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    // Wakes the loop so that time is looked at even when no event arrives.
    QTimer wake;
    wake.start(2);
    while (total.elapsed() < bound_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (program_busy())
            quiet.restart();
        else if (quiet.elapsed() >= quiet_ms)
            return;
    }
}
