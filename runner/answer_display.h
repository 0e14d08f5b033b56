#pragma once
// Showing a question's answer and explanation: the question window after grading and from
// its print menu, the results screen for a question of its list.

enum class answer_display { shown, printed };

// Builds the answer page of the current question into a fresh answer window, and shows it
// modally (returning once it is closed) or prints it without showing the window.
void show_answer(answer_display how);
