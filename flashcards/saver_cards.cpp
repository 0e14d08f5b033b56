/*
 * Rules for the saver's card show that hold no widget state. Screen size and text length pick a
 * font size from a 3 by 3 table. A tick count maps to a card's moment, the walk moves from card to
 * card, the answer tops are stacked in twips, and mouse movement is weighed against an anchor.
 */
#include "flashcards/saver_cards.h"
#include "platform/text.h"
#include <cmath>

int screen_class(QSize pixels)
{
    const int sum = pixels.width() + pixels.height();
    // Only exact sums match the first two classes: any sum from 1121 to 1399, or from 1401 to
    // 1791, is class 0.
    if (sum == 1120)
        return 1;
    if (sum == 1400)
        return 2;
    if (sum > 1791)
        return 3;
    return 0;
}

text_length length_class(int characters)
{
    if (characters <= 50)
        return text_length::short_text;
    if (characters < 140)
        return text_length::medium_text;
    return text_length::long_text;
}

std::optional<double> card_font_size(int screen_class, text_length length)
{
    // Rows are screen classes 1 to 3 and columns are short, medium and long text; class 2 with
    // medium text gives 14.
    static const double sizes[3][3] = {{14, 12, 10}, {16, 14, 12}, {26, 24, 18}};
    if (screen_class < 1 || screen_class > 3)
        return std::nullopt;
    return sizes[screen_class - 1][static_cast<int>(length)];
}

card_moment moment_at(int tick, const saver_timing &timing)
{
    // With the defaults (aspeed 3, cspeed 6) the moments fall at ticks 3, 6, 12 and 15. If aspeed
    // is 0, ticks 3 and aspeed + 3 coincide and fade_in wins.
    if (tick == 3)
        return card_moment::fade_in;
    if (tick == timing.aspeed + 3)
        return card_moment::show_answers;
    if (tick == timing.aspeed + timing.cspeed + 3)
        return card_moment::highlight;
    if (tick == timing.cycle_length())
        return card_moment::fade_out;
    return card_moment::nothing;
}

void next_saver_card(saver_walk &walk, const card_order_list &order, int question_count)
{
    if (walk.shuffled && walk.whole_cycles) {
        // With 5 questions, position 5 wraps to 5 % 5 + 1 = 1 and position 2 moves on to 3.
        walk.position = walk.position % question_count + 1;
        walk.question = order[walk.position];
        return;
    }
    if (walk.shuffled) {
        ++walk.position;
        // Past the order's end a position stands for its own number, as positions above
        // the shuffled ones do.
        walk.question = walk.position <= order.last() ? order[walk.position] : walk.position;
    } else {
        ++walk.question;
    }
    // Question and position wrap separately, each back to 1.
    if (walk.question > question_count)
        walk.question = 1;
    if (walk.position > question_count)
        walk.position = 1;
}

one_based<int, 6> answer_tops(int question_top, int question_height, const one_based<int, 6> &answer_heights)
{
    one_based<int, 6> tops;
    // A question at top 360 with height 660 puts the first answer at 1520, and the second at 1520
    // plus the first answer's height plus 300.
    tops[1] = question_top + question_height + 500;
    for (int i = 2; i <= 6; ++i)
        tops[i] = tops[i - 1] + answer_heights[i - 1] + 300;
    return tops;
}

bool mouse_ends_saver(mouse_anchor &anchor, double x, double y)
{
    // An anchor still at (0, 0) counts as no position yet, so that movement only records the
    // point.
    const bool first = anchor.x == 0 && anchor.y == 0;
    // A move of exactly 5 twips on either axis ends the saver. Because the anchor follows each
    // smaller move, a slow drift never ends it.
    if (!first && (std::fabs(x - anchor.x) >= 5 || std::fabs(y - anchor.y) >= 5))
        return true;
    // Whole twips, without the 16-bit limit: large screens are wider than 32767 twips.
    anchor = {static_cast<int>(round_half_even(x)), static_cast<int>(round_half_even(y))};
    return false;
}
