#pragma once
// The quiz session: the bank numbered into quizzes, a fresh question table, and a quiz
// built from the choices of the setup screen or of a retake. Plain functions over the
// shared records and the quiz and option globals (banks/), which hold the whole state of
// the quiz in progress; none of them needs a window. The question at each position is
// prepared for display by quiz/preparation.h.
#include "quiz/quiz_options.h"
#include "quiz/selection.h"
#include <QString>

// Start-up's numbering: every slot gets its number as qid, and its quiz A to D as
// quiz_group (1, 5, 9 ... Quiz A; 2, 6, 10 ... Quiz B; 3, 7 ... C; 4, 8 ... D).
void number_bank_into_quizzes();

// A fresh question table for the next quiz, as the setup screen's load makes it: the bank
// loaded again (answers back in their order), its count taken, and the answers, marks and
// seen flags of the last quiz cleared; the generator seeded.
void reload_question_table();

// What a quiz starts from: the setup screen's choices as its controls show them, texts
// as typed (their conversion may fail, and then leaves the previous value).
struct quiz_request {
    int choice = 1;            // which_quiz: 1 to 4 Quiz A to D, 5 all questions, 6 final exam
    QString count_shown;       // howmanyq, the number of questions to ask
    QString total_shown;       // howmany, the bank's total
    QString typed_name;        // txtstudentname
    bool only_wrong = false;   // askwrong: the questions answered wrong last time
    bool retake_wrong = false; // the wrong answers of the quiz just finished
    option_values options;
};

// The quiz timer counts down while timed_quiz is on. Stopped (time up, or the results of
// the quiz shown), it stays so until the next quiz is built.
bool quiz_timer_running();
void stop_quiz_timer();

// From its first question shown until it ends by its last answer, by End and Grade or by
// running out of time.
bool quiz_in_progress();

// Builds the quiz: clears the last quiz's counters and typed answers, takes the timer,
// count and name (stored for next time), reads the student's results file, chooses the
// quiz, hands the options over, builds the asking order, marks the quiz in last_results
// and in the question records, shuffles when asked, and leaves the quiz before its first
// position. nothing_wrong: a retake found no wrong answer, and no quiz is built.
build_outcome build_quiz(const quiz_request &request);
