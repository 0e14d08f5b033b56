#pragma once
#include "banks/bank_tables.h"
#include <QString>

// The test ID a raw command line names: trimmed, every lower-case "a" and "p" removed.
QString test_id_from_command_line(const QString &raw);
// Fills the shared records from the bank, in the load routine's order: descriptor, the
// clearing pass, categories, questions, and the question count last. Per-quiz fields
// and the start-up numbering are left as they are.
void load_bank(const bank_table &bank);
// Chooses the bank named on the command line and loads it; for anything else shows the
// shortcut message and ends the program at once.
void select_bank();
