#pragma once
// Which cards a study session shows, and in what order; the saver's order when study mode
// is on.
#include "study/schedule.h"
#include <QList>
#include <functional>

struct study_deck {
    QList<int> due;   // rated cards due today or earlier: the longest overdue first, then in bank order
    QList<int> fresh; // cards never rated, in bank order
};

// The deck of questions 1 to question_count that `asked` lets through.
study_deck build_deck(const card_schedule &schedule, int question_count, QDate today, const std::function<bool(int)> &asked);

// The first day after today on which one of those cards is due; a null date when none is.
QDate next_due_day(const card_schedule &schedule, int question_count, QDate today, const std::function<bool(int)> &asked);

// Whether a question's card belongs in study mode: every card, or when a category quiz
// list is set (category_quiz on), the cards of the chosen categories (a question of
// category 0 counts as category 1).
bool in_study_categories(int question);

// `order` with the due cards moved to its front, in their order.
QList<int> due_cards_first(const QList<int> &due, const QList<int> &order);
