/*
 * Window timers run on a QTimer, and each is kept in a process-wide list for its whole life, so
 * advance_timers can drive them when the test clock stands in for real time.
 */
#include "platform/timer.h"
#include "platform/clock.h"
#include <vector>

namespace {
std::vector<window_timer *> &test_timers()
{
    static std::vector<window_timer *> timers;
    return timers;
}
}

window_timer::window_timer(QObject *parent, int interval_ms)
    : QObject(parent), interval_(interval_ms)
{
    real_.setInterval(interval_ms);
    connect(&real_, &QTimer::timeout, this, &window_timer::tick);
    test_timers().push_back(this);
}

window_timer::~window_timer()
{
    auto &timers = test_timers();
    std::erase(timers, this);
}

void window_timer::set_enabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (test_clock_in_use()) {
        // Under the test clock, the first tick falls one interval after enabling.
        due_ms_ = now().toMSecsSinceEpoch() + interval_;
        return;
    }
    if (enabled)
        real_.start();
    else
        real_.stop();
}

void advance_timers(qint64 milliseconds)
{
    const qint64 end = now().toMSecsSinceEpoch() + milliseconds;
    for (;;) {
        window_timer *next = nullptr;
        for (window_timer *t : test_timers())
            if (t->enabled_ && t->due_ms_ <= end && (!next || t->due_ms_ < next->due_ms_))
                next = t;
        if (!next)
            break;
        const qint64 at = next->due_ms_;
        // Example: with an interval of 1000, advance_timers(2500) ticks at +1000 and +2000, then
        // stops the clock at +2500. The list is scanned again after each tick, so a handler that
        // enables or disables a timer takes effect at once.
        advance_test_clock_ms(at - now().toMSecsSinceEpoch());
        next->due_ms_ = at + next->interval_;
        emit next->tick();
    }
    advance_test_clock_ms(end - now().toMSecsSinceEpoch());
}
