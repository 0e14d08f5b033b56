#include "flashcards/saver/idle_watch.h"
#include <algorithm>
#include <utility>

namespace {
constexpr qint64 shortest_wait_ms = 1000;
}

idle_watch::idle_watch(idle_source &idle, std::vector<idle_inhibitor *> inhibitors, qint64 delay_ms,
                       std::function<presenter_start()> start_presenter)
    : idle_(idle), inhibitors_(std::move(inhibitors)), delay_ms_(delay_ms), start_presenter_(std::move(start_presenter))
{
}

bool idle_watch::inhibited()
{
    // An inhibitor that cannot be read does not keep the cards away for good.
    return std::any_of(inhibitors_.begin(), inhibitors_.end(), [](idle_inhibitor *inhibitor) { return inhibitor->inhibited().value_or(false); });
}

std::optional<qint64> idle_watch::look()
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
    if (started_ || inhibited())
        return running_look_ms;
    switch (start_presenter_()) {
    case presenter_start::started:
        started_ = true;
        return running_look_ms;
    case presenter_start::failed:
        return failed_start_retry_ms;
    case presenter_start::program_removed:
        break;
    }
    return std::nullopt;
}
