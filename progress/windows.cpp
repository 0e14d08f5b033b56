/*
 * Registers the progress window in the form registry under its name.
 */
#include "progress/windows.h"
#include "progress/progress_window.h"
#include "platform/window_names.h"

void register_progress_windows()
{
    forms::register_form<progress_window>(window_names::progress);
}
