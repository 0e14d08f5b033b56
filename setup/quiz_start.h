#pragma once
// Starting a quiz: the setup screen's start buttons, and the results screen's retake of
// the questions just answered wrong.
#include "quiz/session.h"

// Builds the quiz and, when there is one, opens the question window on its first position.
build_outcome start_quiz(const quiz_request &request);

// The same quiz again with only the questions answered wrong in it, from a fresh question
// table and the settings the setup screen would show, without the setup screen. With
// nothing wrong it says so and shows the setup screen.
void retake_wrong_answers(int quiz_choice);
