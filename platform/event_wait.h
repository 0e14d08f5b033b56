#pragma once
// Waiting by processing pending events, as the program does while a page is written.
// While such a wait runs, a test driver holds back its next step.
#include <functional>

// Processes events until done() holds or timeout_ms of real time have passed.
// Returns done().
bool wait_until(const std::function<bool()> &done, int timeout_ms);
// How many such waits are running now.
int waits_in_progress();
