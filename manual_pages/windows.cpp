/*
 * Makes the manual-page window known to the form registry under its name.
 */
#include "manual_pages/windows.h"
#include "manual_pages/manual_page_window.h"
#include "platform/window_names.h"

void register_manual_pages_windows()
{
    forms::register_form<manual_page_window>(window_names::manual_page);
}
