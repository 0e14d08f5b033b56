#pragma once
// The `expect` lines.
#include "tests/scenario/state.h"
#include <QStringList>

struct verdict {
    bool passed = false;
    QString expected; // what the line asks for, as written
    QString found;    // what was there
};

// Checks an expectation given by the words after `expect`; a line that cannot be checked
// (malformed, unknown window or control) throws scenario_error.
verdict check_expectation(scenario_state &state, const QStringList &words);
