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
// Positions 1 to quiz_length that pass the filter, in quiz order.
std::vector<review_row> review_rows(review_filter filter);
// The question Finish asks: "3 unanswered, 2 marked. End and grade the quiz now?"
QString finish_question();
