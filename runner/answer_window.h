#pragma once
// Shows the answer and explanation of the current question in the modal answer window,
// or prints it without showing it while print_mode is 99.
void show_answer();
