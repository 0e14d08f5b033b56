#pragma once
// The external exercise programs of exercise questions: their files before a question is
// shown, and their start.
class QPushButton;

// Clears stale result files and writes the input files of the shown question's exercise;
// shows the launch button it needs.
void prepare_exercise_files(QPushButton *launch_simulator, QPushButton *launch_drag_and_drop);
// Starts the exercise program named by the marker of the shown question.
void launch_exercise_of_current_question();
void launch_dnd();
void launch_MSsim();
void launch_MSsim2();
void launch_WinSim();
