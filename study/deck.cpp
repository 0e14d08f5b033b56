/*
 * Sorts a bank's questions into the cards a study session will show and answers date questions
 * about them. build_deck walks questions 1 to question_count once, keeping only those the caller's
 * predicate accepts, and splits them into never-rated cards and cards due by today.
 * in_study_categories has the predicate's shape, bool(int). next_due_day applies the same filter
 * to find the next date. due_cards_first puts a due list in front of another order.
 */
#include "study/deck.h"
#include "banks/records.h"
#include <algorithm>

study_deck build_deck(const card_schedule &schedule, int question_count, QDate today, const std::function<bool(int)> &asked)
{
    study_deck deck;
    for (int question = 1; question <= question_count; ++question) {
        if (!asked(question))
            continue;
        // A question with no schedule entry has never been rated. One rated but due after today
        // goes into neither list.
        const auto card = schedule.find(question);
        if (card == schedule.end())
            deck.fresh << question;
        else if (card->second.due <= today)
            deck.due << question;
    }
    // Stable: cards due on the same day keep their bank order.
    std::stable_sort(deck.due.begin(), deck.due.end(),
                     [&schedule](int a, int b) { return schedule.at(a).due < schedule.at(b).due; });
    return deck;
}

QDate next_due_day(const card_schedule &schedule, int question_count, QDate today, const std::function<bool(int)> &asked)
{
    QDate next;
    for (const auto &[question, card] : schedule)
        if (question <= question_count && card.due > today && asked(question) && (next.isNull() || card.due < next))
            next = card.due;
    return next;
}

bool in_study_categories(int question)
{
    if (category_table.category_quiz != vb_true)
        return true;
    const int category = std::max(question_table[question].category, 1);
    return category <= category_table.cat_selected.last() && category_table.cat_selected[category] == vb_true;
}

QList<int> due_cards_first(const QList<int> &due, const QList<int> &order)
{
    QList<int> arranged = due;
    for (int question : order)
        if (!due.contains(question))
            arranged << question;
    return arranged;
}
