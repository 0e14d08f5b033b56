/*
 * Waits for a condition while events keep being processed, counting running waits for
 * waits_in_progress, and defers a function to a zero-delay timer that the context owns.
 */
#include "platform/event_wait.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
int depth = 0;
}

bool wait_until(const std::function<bool()> &done, int timeout_ms)
{
    ++depth;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake; // guarantees the loop looks at the condition and the time regularly
    wake.start(5);
    // WaitForMoreEvents sleeps until an event comes; the 5 ms timer supplies one, so done() and
    // the timeout are rechecked at least that often.
    while (!done() && elapsed.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    --depth;
    return done();
}

int waits_in_progress()
{
    return depth;
}

void run_after_event(QObject *context, std::function<void()> function)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, function = std::move(function)] {
        timer->deleteLater();
        function();
    });
    timer->start(0);
}
