#pragma once
// The program's entry and its exit routine.

// Registers every window of the program under its name; before any is loaded.
void register_program_windows();
// Loads the welcome window, whose load runs the start-up sequence, and shows it.
void start_program();
// Unloads every window in the exit routine's order, ignoring errors, and ends the program.
[[noreturn]] void end_program();
