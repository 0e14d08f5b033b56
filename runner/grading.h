#pragma once
// Taking the answer from the page, judging it, and the running score.
#include <QString>
class html_form;

// Copies the page's answer into the slot of the shown question. Back keeps no "WinSim"
// selection. An input the page does not have leaves its value as it was.
void capture_answer(const html_form &form, bool for_next);

// Judges the shown question and records the verdict in its slot, in last_results and in
// given_answers; returns answer_verdict (verdict_right or verdict_wrong).
int grade_current_question();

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
