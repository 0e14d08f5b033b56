// The study schedule: when a card comes back after each rating, and the order of the cards
// a study session shows.
#include "banks/records.h"
#include "study/deck.h"
#include "study/schedule.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

// How a failed comparison shows a state.
void PrintTo(const card_state &card, std::ostream *out)
{
    *out << card.due.toString(Qt::ISODate).toStdString() << " interval " << card.interval << " ease " << card.ease << " streak "
         << card.streak;
}

namespace {

QDate day(const char *iso)
{
    // A malformed text gives an invalid QDate, which would fail the comparisons it takes part in.
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

card_state state(const char *due, int interval, int ease, int streak)
{
    return card_state{day(due), interval, ease, streak};
}

TEST(study_schedule, each_rating_sets_the_next_state_and_due_day)
{
    // An empty optional stands for a card never reviewed. A new card is worked from ease 250:
    // Again gives 0/230, Hard 1/235, Good 1/250, Easy 4/265.
    const std::optional<card_state> fresh;
    // Traced numbers: Good on interval 6 at ease 250 gives 6 × 2.5 = 15 days, and Hard gives 6 ×
    // 1.2 = 7.2, so 7, with ease down 15. Again resets the interval and streak to 0, lowers ease
    // by 20 and makes the card due the same day. The interval stops at 365 (300 × 2.5 = 750
    // becomes 365), and ease stays within 130 and 350.
    const struct {
        const char *name;
        std::optional<card_state> before;
        rating given;
        // The due day is today plus the new interval, not the old due day plus it. In the lateness
        // case, 2025-12-25 plus 15 days gives 2026-01-09.
        const char *today;
        card_state after;
    } cases[] = {
        {"new_again_is_due_today", fresh, rating::again, "2026-01-05", state("2026-01-05", 0, 230, 0)},
        {"new_hard", fresh, rating::hard, "2026-01-05", state("2026-01-06", 1, 235, 1)},
        {"new_good", fresh, rating::good, "2026-01-05", state("2026-01-06", 1, 250, 1)},
        {"new_easy", fresh, rating::easy, "2026-01-05", state("2026-01-09", 4, 265, 1)},
        {"second_good_is_six_days", state("2026-01-05", 1, 250, 1), rating::good, "2026-01-05", state("2026-01-11", 6, 250, 2)},
        {"second_hard_grows_by_a_day", state("2026-01-05", 1, 250, 1), rating::hard, "2026-01-05", state("2026-01-07", 2, 235, 2)},
        {"second_easy_beats_good", state("2026-01-05", 1, 250, 1), rating::easy, "2026-01-05", state("2026-01-12", 7, 265, 2)},
        {"good_multiplies_by_the_ease", state("2026-01-05", 6, 250, 2), rating::good, "2026-01-05", state("2026-01-20", 15, 250, 3)},
        {"hard_multiplies_by_1_2", state("2026-01-05", 6, 250, 2), rating::hard, "2026-01-05", state("2026-01-12", 7, 235, 3)},
        {"easy_multiplies_by_the_ease_and_1_3", state("2026-01-05", 6, 250, 2), rating::easy, "2026-01-05",
         state("2026-01-25", 20, 265, 3)},
        {"again_starts_over", state("2026-01-05", 15, 250, 3), rating::again, "2026-01-05", state("2026-01-05", 0, 230, 0)},
        {"good_after_again_is_one_day", state("2026-01-05", 0, 230, 0), rating::good, "2026-01-05", state("2026-01-06", 1, 230, 1)},
        {"low_ease_still_grows_a_day", state("2026-01-05", 1, 130, 2), rating::good, "2026-01-05", state("2026-01-07", 2, 130, 3)},
        {"ease_stops_at_130", state("2026-01-05", 10, 140, 2), rating::hard, "2026-01-05", state("2026-01-17", 12, 130, 3)},
        {"ease_stops_at_350_and_halves_round_up", state("2026-01-05", 10, 345, 2), rating::easy, "2026-01-05",
         state("2026-02-19", 45, 350, 3)},
        {"a_year_at_most", state("2026-01-05", 300, 250, 5), rating::good, "2026-01-05", state("2027-01-05", 365, 250, 6)},
        {"lateness_does_not_count_across_the_year", state("2025-11-01", 6, 250, 2), rating::good, "2025-12-25",
         state("2026-01-09", 15, 250, 3)},
    };
    // review takes the optional prior state, so the new-card cases and the known-card cases go
    // through the same call.
    for (const auto &c : cases)
        EXPECT_EQ(review(c.before, c.given, day(c.today)), c.after) << c.name;
}

struct study_deck_order : testing::Test {
    program_sandbox sandbox;
    const QDate today = day("2026-01-05");
    // build_deck and next_due_day take a question filter; this one admits every question.
    static bool every_card(int) { return true; }
};

TEST_F(study_deck_order, due_cards_come_longest_overdue_first_then_new_cards_in_bank_order)
{
    const card_schedule schedule{{2, state("2026-01-05", 1, 250, 1)}, {4, state("2026-01-02", 3, 250, 1)},
                                 {5, state("2026-01-06", 1, 250, 1)}, {6, state("2026-01-02", 3, 250, 1)},
                                 {9, state("2025-12-01", 1, 250, 1)}};
    // Due cards sort by due day, the oldest first. Cards 4 and 6 share 2026-01-02 and keep
    // question order, and card 2, due today, comes after them. New cards are the questions 1 to 8
    // that have no schedule entry.
    const study_deck deck = build_deck(schedule, 8, today, every_card);
    // Card 9 lies beyond the bank (a bank that lost questions); card 5 is due tomorrow.
    EXPECT_EQ(deck.due, (QList<int>{4, 6, 2}));
    EXPECT_EQ(deck.fresh, (QList<int>{1, 3, 7, 8}));
    // The earliest day after today on which a scheduled card within the bank comes due: card 5 on
    // 2026-01-06.
    EXPECT_EQ(next_due_day(schedule, 8, today, every_card), day("2026-01-06"));

    const auto odd = [](int question) { return question % 2 == 1; };
    // With odd questions only, card 5 is the one odd scheduled card in range and is not due yet,
    // so the due list is empty. The new even card 8 drops out, and card 9 lies beyond the bank.
    EXPECT_EQ(build_deck(schedule, 8, today, odd).due, QList<int>{});
    EXPECT_EQ(build_deck(schedule, 8, today, odd).fresh, (QList<int>{1, 3, 7}));
    EXPECT_EQ(next_due_day(schedule, 8, today, odd), day("2026-01-06"));
    // On 2026-01-06 card 5 is due that same day, so no odd card comes due later and the day is
    // invalid.
    EXPECT_FALSE(next_due_day(schedule, 8, day("2026-01-06"), odd).isValid());
}

TEST_F(study_deck_order, a_category_quiz_list_keeps_the_chosen_categories_only)
{
    question_table[1].category = 0; // counts as category 1
    question_table[2].category = 2;
    question_table[3].category = 3;
    EXPECT_TRUE(in_study_categories(2)); // no list set: every card
    // With category_quiz on, cat_selected decides which cards pass. Categories 1 and 3 are chosen,
    // so questions 1 and 3 pass and question 2 does not.
    category_table.category_quiz = vb_true;
    category_table.cat_selected[1] = vb_true;
    category_table.cat_selected[3] = vb_true;
    EXPECT_TRUE(in_study_categories(1));
    EXPECT_FALSE(in_study_categories(2));
    EXPECT_TRUE(in_study_categories(3));
}

TEST_F(study_deck_order, due_cards_go_to_the_front_of_an_order)
{
    // The due list goes in front in its own order, 7 before 2. Each due card is removed from the
    // rest, which keeps its order.
    EXPECT_EQ(due_cards_first({7, 2}, {5, 2, 9, 7, 1}), (QList<int>{7, 2, 5, 9, 1}));
    EXPECT_EQ(due_cards_first({}, {3, 1, 2}), (QList<int>{3, 1, 2}));
}

} // namespace
