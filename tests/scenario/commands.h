#pragma once
// The set-up commands and the commands that act on the program.
#include "tests/scenario/state.h"
#include <QStringList>

// Runs one command line (its words); throws scenario_error when it cannot run.
// Returns true when the command acted on the program, which then has to settle.
bool run_command(scenario_state &state, const QStringList &words);
