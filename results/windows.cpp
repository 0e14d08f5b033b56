/*
 * Registers the results_window form under the results window name.
 */
#include "results/windows.h"
#include "results/results_window.h"
#include "platform/window_names.h"

void register_results_windows()
{
    forms::register_form<results_window>(window_names::results);
}
