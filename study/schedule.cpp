/*
 * Computes a card's next state from one rating, using integer arithmetic only. review starts from
 * a new card's defaults when there is no earlier state. It takes the interval from next_interval,
 * capped at longest_interval, and counts the due day from today. It moves the ease by ease_change,
 * clamped to its range.
 */
#include "study/schedule.h"
#include <algorithm>

namespace {
// Whole days of `days` x `numerator` / `denominator`, halves rounded up.
int scaled(int days, int numerator, int denominator)
{
    // Doubling the product and adding the denominator before a single division rounds halves up.
    // For example, 10 x 250 / 100 gives 5100 / 200 = 25, and 3 x 12 / 10 gives 82 / 20 = 4.
    return static_cast<int>((static_cast<long long>(days) * numerator * 2 + denominator) / (2LL * denominator));
}

int good_interval(const card_state &card)
{
    if (card.streak == 0)
        return 1;
    if (card.streak == 1)
        return 6;
    return std::max(card.interval + 1, scaled(card.interval, card.ease, 100));
}

int next_interval(const card_state &card, rating given)
{
    switch (given) {
    case rating::again:
        return 0;
    case rating::hard:
        return card.streak == 0 ? 1 : std::max(card.interval + 1, scaled(card.interval, 12, 10));
    case rating::good:
        return good_interval(card);
    case rating::easy:
        return card.streak == 0 ? 4 : std::max(good_interval(card) + 1, scaled(card.interval, card.ease * 13, 1000));
    }
    return 0;
}

int ease_change(rating given)
{
    switch (given) {
    case rating::again:
        return -20;
    case rating::hard:
        return -15;
    case rating::good:
        return 0;
    case rating::easy:
        return 15;
    }
    return 0;
}
} // namespace

card_state review(const std::optional<card_state> &before, rating given, QDate today)
{
    const card_state card = before.value_or(card_state{});
    card_state after;
    after.interval = std::min(next_interval(card, given), longest_interval);
    after.due = today.addDays(after.interval);
    after.streak = given == rating::again ? 0 : card.streak + 1;
    after.ease = std::clamp(card.ease + ease_change(given), lowest_ease, highest_ease);
    return after;
}
