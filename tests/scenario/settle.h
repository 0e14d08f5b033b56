#pragma once
// Letting the program finish what a command started before the next line looks at it.

// The nesting depth of running event loops: a modal window's loop adds one.
int event_loop_level();
// True while a page is loading or the program waits for one.
bool program_busy();
// Processes events until the program is not busy for quiet_ms in a row, at most bound_ms.
void settle(int bound_ms, int quiet_ms);

// Bounds for settling after an ordinary command and for `wait`.
inline constexpr int command_settle_ms = 3000;
inline constexpr int command_quiet_ms = 15;
inline constexpr int wait_settle_ms = 10000;
inline constexpr int wait_quiet_ms = 150;
