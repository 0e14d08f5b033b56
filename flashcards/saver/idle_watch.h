#pragma once
// The study saver's decision: once the session has been idle for the delay, start the
// presenter, once per idle period; after the next activity and idle period, again.
#include "flashcards/saver/idle_source.h"
#include <functional>

class idle_watch {
public:
    idle_watch(idle_source &idle, qint64 delay_ms, std::function<void()> start_presenter);

    // Reads the idle time once, starts the presenter when it is due, and returns how many
    // milliseconds to wait before the next look.
    qint64 look();

    // How long to wait after an unreadable idle time, and between looks while the
    // presenter runs (watching for the input that ends the idle period).
    static constexpr qint64 retry_ms = 5000;
    static constexpr qint64 running_look_ms = 2000;

private:
    idle_source &idle_;
    qint64 delay_ms_;
    std::function<void()> start_presenter_;
    bool started_ = false;
};
