#pragma once
// The results screen, registered under its name.
void register_results_windows();
