#pragma once
// The question, answer, exhibit and diagram windows, registered under their names.
void register_runner_windows();
