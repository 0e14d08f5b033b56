#pragma once
// Showing a question's answer and explanation: the question window after grading and from
// its print menu, the results screen for a question of its list.

// Shows the answer and explanation of the current question in the modal answer window,
// or prints it without showing it while print_mode is 99.
void show_answer();
