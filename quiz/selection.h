#pragma once
// Building a quiz's asking order from the bank records and the quiz globals: the quiz
// choice, the category, saved-wrong and immediate-wrong modes, the marks a new quiz
// leaves in the records, and the shuffle.
#include <QString>
#include <QStringList>

// The name as stored at quiz start: upper case, blank or empty names become "STUDENT",
// then everything but A to Z, 0 to 9 and the blank becomes a blank (not trimmed).
QString cleaned_student_name(const QString &typed);

// last_results from the student's results file: every entry "0", then the file's values
// (results_file_values) for questions 1, 2, 3 ... A file that cannot be read raises and
// leaves every entry "0".
void load_last_results();

// The question number asked at a position of the quiz:
// quiz_start + (ask_order(position) - 1) x quiz_step.
int question_at(int position);

// The letter of Quiz A to D for choices 1 to 4; empty for the whole bank's choices.
QString quiz_letter(int choice);

// Sets quiz_choice, quiz_start and quiz_step for the chosen option (1 to 6); the whole
// bank's options take the bank's count when the count label still shows the total.
void choose_quiz(int choice, double total_shown, double count_shown);

enum class build_outcome { built, nothing_wrong };
// Fills ask_order for the mode the globals ask for; may change quiz_length, quiz_start,
// quiz_step, wrong_count and only_wrong_requested. nothing_wrong: an immediate-wrong
// retake found an empty wrong list, and no quiz is built.
build_outcome build_ask_order();

// The quiz's positions 1 to quiz_length count as wrong until graded right.
void mark_quiz_in_last_results();
// result = 3 (in the quiz, not yet graded) for questions 1 to quiz_step x quiz_length.
void mark_questions_in_quiz();

// The range R of the shuffle's draws.
double shuffle_range();
// Swaps each place 1 to quiz_length with a place drawn from 1 to Int(R); a draw that
// would bring in a position beyond the bank's last question is drawn again.
void shuffle_ask_order();

// cat_selected = -1 for every category whose name matches one of the names, trimmed
// and without regard to case.
void mark_selected_categories(const QStringList &names_to_ask);

// The minute box's text as whole minutes: its numeric value rounded (halves to even);
// Overflow beyond the 16-bit range. The caller raises a result below 1 to 1.
int minutes_in_box(const QString &text);
