#include "setup/windows.h"
#include "setup/pick_a_quiz_window.h"

void register_setup_windows()
{
    forms::register_form<pick_a_quiz_window>(QStringLiteral("pick_a_quiz"));
}
