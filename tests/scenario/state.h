#pragma once
// What one scenario file's run keeps between its lines.
#include "tests/scenario/recorders.h"
#include <QString>

struct scenario_state {
    QString script_folder; // `bank FILE` paths are relative to it
    QString work_folder;   // working folder and program folder, without the final "/"
    scripted_dialogs dialogs;
    recording_shell shell;
    bool started = false;

    bool has_ended() const;
    // Unloads every window as the end of the process does: out of the user's sight, so
    // what the windows' unload events show or start is neither answered nor recorded.
    void remove_windows();
};
