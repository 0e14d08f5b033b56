#pragma once
// Taking the answer from the page, judging it, and the running score.
#include "banks/records.h"
#include <QString>
class html_form;

// A question as its page showed it, for taking and judging its answer: its position and
// number, its working copy (answers in display order), how it is answered, its answer
// places. Its page may already have made way for the next one's.
struct shown_question {
    int position = 0;
    int number = 0;
    question_record record;
    QString input_kind;
    int answer_count = 0;
};
// The question on show now: current_position, current_question, current_record,
// input_kind, answer_count.
shown_question question_on_show();
// The question of a position shown before, as its page showed it, from its slot: the
// answers in the order the student saw them (the slot keeps the order of its first showing).
shown_question question_as_shown(int position);

// Copies the page's answer into the question's slot, and notes it awaits grading
// (answer_ungraded). Back keeps no "WinSim" selection. An input the page does not have
// leaves its value as it was.
void capture_answer(const html_form &form, bool for_next, const shown_question &shown);

// Judges the question and records the verdict in its slot, in last_results and in
// given_answers; its answer no longer awaits grading. Returns answer_verdict
// (verdict_right or verdict_wrong).
int grade_question(const shown_question &shown);

struct running_score {
    int right = 0;
    int wrong = 0;
    QString score_text;   // " 3/ 5"
    QString percent_text; // " 66.7%"; empty while nothing is graded
    int gauge_height = 0; // twips of the red part
    bool gauge_visible = false;
};
// The score over the quiz's positions; gauge_full is the height of the whole gauge.
running_score calculate_running_score(int gauge_full);

// Recounts cat_total and cat_right over the quiz's questions from their latest result.
void count_category_totals();
