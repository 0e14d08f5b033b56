#pragma once
// The scenario's stand-ins for the user and the desktop: the test-support library's, with
// the texts of a report written as the runner quotes them.
#include "tests/support/recorders.h"

class scripted_dialogs : public recording_dialogs {
public:
    scripted_dialogs();
};
