#pragma once
// Letting the program finish what a command started before the next line looks at it.
#include <functional>

// The nesting depth of running event loops: a modal window's loop adds one.
int event_loop_level();
// True while a page is loading or the program waits for one.
bool program_busy();
// Processes events until done() holds, at most bound_ms; sleeps until an event arrives.
// Unlike the program's own waits it does not hold back the next line, which may have to
// run in a modal window opened meanwhile.
void process_events_until(const std::function<bool()> &done, int bound_ms);
// Processes events until the program is idle, at most bound_ms: no event pending, no page
// loading or being written, and no timer of a window due within the bound (a button's
// access key clicks it once its pressed look has shown).
void settle(int bound_ms);

// Bounds for settling after a command and for `wait`.
inline constexpr int command_settle_ms = 3000;
inline constexpr int wait_settle_ms = 10000;
