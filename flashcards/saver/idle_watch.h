#pragma once
// The study saver's decision: once the session has been idle for the delay and nothing
// inhibits idleness, start the presenter, once per idle period; after the next activity
// and idle period, again.
#include "flashcards/saver/idle_source.h"
#include <functional>
#include <optional>
#include <vector>

enum class presenter_start {
    started,
    failed,          // tried again later in the same idle period
    program_removed, // the practice test and the saver program are gone: nothing to watch for
};

class idle_watch {
public:
    idle_watch(idle_source &idle, std::vector<idle_inhibitor *> inhibitors, qint64 delay_ms,
               std::function<presenter_start()> start_presenter);

    // Reads the idle time once, starts the presenter when it is due, and returns how many
    // milliseconds to wait before the next look; none when the watch is over.
    std::optional<qint64> look();

    // How long to wait after an unreadable idle time, between looks while the presenter
    // runs or an inhibitor holds (watching for the input or the release that changes
    // things), and before trying again after a failed start.
    static constexpr qint64 retry_ms = 5000;
    static constexpr qint64 running_look_ms = 2000;
    static constexpr qint64 failed_start_retry_ms = 60000;

private:
    bool inhibited();

    idle_source &idle_;
    std::vector<idle_inhibitor *> inhibitors_;
    qint64 delay_ms_;
    std::function<presenter_start()> start_presenter_;
    bool started_ = false;
};
