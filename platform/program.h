#pragma once
// The process: its raw command line and its end.
#include <QString>

// The command line as typed after the program name (arguments joined by blanks).
QString command_line();
void set_command_line(const QString &raw);

// Ends the program at once: no further window events run. Under a test driver this
// throws program_ended, which the driver catches.
[[noreturn]] void end_process();
void set_end_by_exception(bool enabled);
bool program_has_ended();
void clear_program_ended();
