/*
 * Reports the program's end and tears windows down unseen, then puts the scenario's own dialog
 * answerer and shell recorder back.
 */
#include "tests/scenario/state.h"
#include "tests/scenario/controls.h"
#include "platform/program.h"

bool scenario_state::has_ended() const
{
    return program_has_ended();
}

void scenario_state::remove_windows()
{
    unseen_user nobody;
    set_dialog_answerer(&nobody);
    set_shell_recorder(&nobody);
    unload_all_windows();
    set_dialog_answerer(&dialogs);
    set_shell_recorder(&shell);
}
