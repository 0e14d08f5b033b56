#pragma once
// Waiting by processing pending events, as the program does while a page is written.
// While such a wait runs, a test driver holds back its next step.
#include <functional>
class QObject;

// Processes events until done() holds or timeout_ms of real time have passed.
// Returns done().
bool wait_until(const std::function<bool()> &done, int timeout_ms);
// How many such waits are running now.
int waits_in_progress();

// Runs the function once the event being handled is done (and not at all when the context
// is gone first). It comes from a timer, not a posted call: under the GLib event loop a
// wait that runs inside a posted call does not see the events posted before it, the web
// engine's work among them, and a page's answer never arrives.
void run_after_event(QObject *context, std::function<void()> function);
