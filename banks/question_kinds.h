#pragma once
// How a question is answered, as its kind and the marker in its diagram slot 1 say, and
// the letters of its answer places.
#include <QString>

// A typed answer: the kind's first four letters, upper-cased, are "FILL".
bool is_fill_in(const QString &kind);

// The markers of questions done in an external exercise program: "xxxdnd", "xxsim",
// "xxxmssim", "xxxmssim2" and "winsim". A marker names no picture.
bool is_exercise_marker(const QString &name);
// The exercises whose program alone gives the verdict, so that the answer page shows no
// answers for them: every marker but "winsim", whose choices are answered on the page.
bool graded_by_exercise_program(const QString &marker);

// Answer places 1 to 6 are "A" to "F".
QString answer_letter(int place);
