#pragma once
// Starting the external exercise programs of exercise questions (their files are made
// ready with the question, quiz/preparation.h).

// Starts the exercise program named by the marker of the shown question.
void launch_exercise_of_current_question();
void launch_dnd();
void launch_MSsim();
void launch_MSsim2();
void launch_WinSim();
