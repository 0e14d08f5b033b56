#pragma once
// The quiz's positions as the overview lists them: answered or not, marked or not.
#include <QString>
#include <vector>

enum class review_filter { all, unanswered, marked };

struct review_row {
    int position = 0;
    QString text_start; // the question's text as plain words, cut short
    bool answered = false;
    bool marked = false;
};

// Whether the position's question holds an answer: a choice, typed text, or, for an
// exercise done in its own program, a grading.
bool position_answered(int position);
// The positions Finish grades before the quiz ends, in quiz order: those whose answer was
// taken from their page and not graded since, when the overview counts it as answered or
// it replaces an earlier verdict. A page left blank and never graded stays unanswered.
std::vector<int> positions_awaiting_grading();
// Positions 1 to quiz_length that pass the filter, in quiz order.
std::vector<review_row> review_rows(review_filter filter);
// The question Finish asks: "3 unanswered, 2 marked. End and grade the quiz now?"
QString finish_question();
