#include "setup/windows.h"
#include "setup/pick_a_quiz_window.h"
#include "platform/window_names.h"

void register_setup_windows()
{
    forms::register_form<pick_a_quiz_window>(window_names::setup);
}
