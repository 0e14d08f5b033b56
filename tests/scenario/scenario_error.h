#pragma once
// A line that cannot run: an unknown window or control, a window that is not loaded,
// a malformed line. The runner reports it as ERROR and skips the rest of the file.
#include <QString>

struct scenario_error {
    QString reason;
};
