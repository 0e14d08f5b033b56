#pragma once
// The progress window, registered under its name. Other windows open it through the
// registry: forms::call(window_names::progress, "show_progress").
void register_progress_windows();
