#include "flashcards/saver/idle_watch.h"
#include <algorithm>
#include <utility>

namespace {
constexpr qint64 shortest_wait_ms = 1000;
}

idle_watch::idle_watch(idle_source &idle, qint64 delay_ms, std::function<void()> start_presenter)
    : idle_(idle), delay_ms_(delay_ms), start_presenter_(std::move(start_presenter))
{
}

qint64 idle_watch::look()
{
    const std::optional<qint64> idle = idle_.idle_ms();
    if (!idle)
        return retry_ms;
    // Input ends the idle period. An idle time below the delay lasts at least as long as the
    // delay, so looks a few seconds apart cannot miss it; and a source whose reading stands
    // still never counts as input, which would start the presenter over and over.
    if (*idle < delay_ms_) {
        started_ = false;
        return std::max(shortest_wait_ms, delay_ms_ - *idle);
    }
    if (!started_) {
        started_ = true;
        start_presenter_();
    }
    return running_look_ms;
}
