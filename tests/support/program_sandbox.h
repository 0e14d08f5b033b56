#pragma once
// One test's run of the program's code: every record and global at its start, every
// platform seam its own (recorded dialogs and shell, real clock and screen, the generator
// at its start, no command line, no program folder of its own, a settings store in a folder
// of its own, the program's end raised as program_ended), the built-in banks; at its end every window unloaded, unseen, with their
// deletions done, and the seams back as the next test expects them.
#include "tests/support/recorders.h"
#include <QByteArray>
#include <QTemporaryDir>

class program_sandbox {
public:
    program_sandbox();
    ~program_sandbox();
    program_sandbox(const program_sandbox &) = delete;
    program_sandbox &operator=(const program_sandbox &) = delete;

    recording_dialogs dialogs;
    recording_shell shell;

private:
    QTemporaryDir settings_;
    QByteArray previous_settings_;
};
