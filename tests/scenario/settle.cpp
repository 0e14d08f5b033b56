/*
 * Runs the event loop until the program has gone quiet or a time bound passes. settle handles the
 * pending events and keeps waiting while an event wait or a busy web view is in progress. It also
 * waits for a timer of a window's control, outside any web view, when that timer falls due before
 * the deadline. process_events_until waits for events until a condition holds or its time runs
 * out.
 */
#include "tests/scenario/settle.h"
#include "platform/event_wait.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {
// Waits for the next event, or until the deadline passes.
void sleep_until_event(const QDeadlineTimer &deadline)
{
    // The wake timer ensures that the blocking processEvents returns by the deadline even when no
    // other event arrives.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Handles every event that is pending now; false when the deadline passed meanwhile.
bool drain(const QDeadlineTimer &deadline)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // Returns false as soon as the deadline passes, even when events are still pending.
    while (dispatcher->processEvents(QEventLoop::AllEvents))
        if (deadline.hasExpired())
            return false;
    return true;
}

QList<QWidget *> window_widgets()
{
    QList<QWidget *> widgets;
    for (const QString &name : forms::loaded_names()) {
        if (form *window = forms::find(name)) {
            widgets << window;
            // Each loaded window with all of its descendant widgets.
            widgets << window->findChildren<QWidget *>();
        }
    }
    return widgets;
}

// The web view's own widgets draw the page; their timers are not the program's.
bool inside_page(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const html_view *>(w))
            return true;
    return false;
}

// The time until the first timer of a window's control falls due; -1 when none.
qint64 next_control_timer_ms()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    qint64 next = -1;
    for (QWidget *widget : window_widgets()) {
        if (inside_page(widget))
            continue;
        for (const auto &timer : dispatcher->registeredTimers(widget)) {
            const qint64 left = dispatcher->remainingTime(timer.timerId);
            // Timers with no remaining time known (-1) are skipped; for timers due in 200 ms and
            // 50 ms, the result is 50.
            if (left >= 0 && (next < 0 || left < next))
                next = left;
        }
    }
    return next;
}
} // namespace

int event_loop_level()
{
    return QThread::currentThread()->loopLevel();
}

bool program_busy()
{
    if (waits_in_progress() > 0)
        return true;
    for (QWidget *widget : window_widgets())
        if (auto *view = qobject_cast<html_view *>(widget); view && view->busy())
            return true;
    return false;
}

void process_events_until(const std::function<bool()> &done, int bound_ms)
{
    const QDeadlineTimer deadline(bound_ms);
    while (!done() && !deadline.hasExpired())
        sleep_until_event(deadline);
}

void settle(int bound_ms)
{
    const QDeadlineTimer deadline(bound_ms);
    // The loop ends once drain reports that the deadline has passed.
    while (drain(deadline)) {
        if (program_busy()) {
            sleep_until_event(deadline);
            continue;
        }
        const qint64 due = next_control_timer_ms();
        // Example: with a bound of 500 ms and 300 ms elapsed, a control timer due in 400 ms is
        // past the deadline, so settle returns without waiting for it.
        if (due < 0 || due > deadline.remainingTime())
            return;
        sleep_until_event(deadline);
    }
}
