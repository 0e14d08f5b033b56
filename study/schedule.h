#pragma once
// When a flash card comes back: a spaced-repetition schedule after SM-2, as a pure function
// of the card's state, the student's rating of how well they knew it, and the day.
#include <QDate>
#include <map>
#include <optional>

// How well the student knew the card, given after its answer (keys 1 to 4).
enum class rating { again = 1, hard = 2, good = 3, easy = 4 };

inline constexpr int starting_ease = 250;
inline constexpr int lowest_ease = 130;
inline constexpr int highest_ease = 350;
inline constexpr int longest_interval = 365;

struct card_state {
    QDate due;                // the day the card is next shown
    int interval = 0;         // days from its latest rating to `due`
    int ease = starting_ease; // percent by which "Good" stretches the interval
    int streak = 0;           // ratings in a row other than "Again"
    bool operator==(const card_state &) const = default;
};

// The states of the rated cards by question number; a card without one is new.
using card_schedule = std::map<int, card_state>;

// The card's state after a rating given on `today` (before: none for a new card).
//
// The interval I' in days follows from the previous interval I, the streak and the ease
// E (in percent) before the rating; then due = today + I':
//   Again  I' = 0: due again today (a session shows the card once more); the streak ends.
//   Hard   streak 0: 1;  else the larger of I + 1 and I x 1.2.
//   Good   streak 0: 1;  streak 1: 6;  else the larger of I + 1 and I x E.
//   Easy   streak 0: 4;  else the larger of Good's I' + 1 and I x E x 1.3.
// Products are rounded to whole days (halves up), and I' is at most 365 days. Every
// rating but Again adds 1 to the streak. The ease then moves by -20 (Again), -15 (Hard),
// 0 (Good) or +15 (Easy), kept within 130 to 350; a new card starts at 250. How late
// the card was rated does not count: a card rated days after it was due grows from the
// interval it was given.
card_state review(const std::optional<card_state> &before, rating given, QDate today);
