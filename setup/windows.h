#pragma once
// The setup screen, registered under its name.
void register_setup_windows();
