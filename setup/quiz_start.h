#pragma once
// Starting a quiz: the setup screen's start buttons, and the results screen's retake of
// the questions just answered wrong.
#include "quiz/session.h"
struct quiz_journal;

// Builds the quiz and, when there is one, opens the question window on its first position.
build_outcome start_quiz(const quiz_request &request);

// The journal's quiz rebuilt over a fresh question table and the question window opened on
// the position it stood at, its answers, score and time as they were.
void resume_quiz(const quiz_journal &journal);

// The same quiz again with only the questions answered wrong in it, from a fresh question
// table and the settings the setup screen would show, without the setup screen. With
// nothing wrong it says so and shows the setup screen.
void retake_wrong_answers(int quiz_choice);
