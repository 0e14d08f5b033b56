// The rules of the flash cards and the study saver's card show, without a window.
#include "banks/records.h"
#include "flashcards/card_order.h"
#include "flashcards/card_text.h"
#include "flashcards/saver_cards.h"
#include "platform/random.h"
#include <QSize>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The expected text has two spaces after "#", one of its own and one the slot a positive number
// keeps for its sign. So 5 reads "#  5" and 12 reads "#  12", with no padding to a fixed width.
TEST(flashcards_card_text, question_card_has_the_number_with_its_sign_space_and_the_plain_text)
{
    EXPECT_EQ(question_card_text(5, QStringLiteral("Why?")), QStringLiteral("Question #  5\r\nWhy?"));
    // The card's own line end stays a line end; the text's markup is read as a page reads it.
    EXPECT_EQ(question_card_text(12, QStringLiteral("What prints?<pre>a  1\nb  2</pre>cmd 2&gt;&amp;1")),
              QStringLiteral("Question #  12\r\nWhat prints?\r\na  1\r\nb  2\r\ncmd 2>&1"));
}

// Builds a bare record. The answers fill the 1-based slots from 1 up, each listed number sets that
// slot's correct flag to 1, and the explanation is the "Because." that ends every expected card.
question_record question(const char *kind, std::vector<QString> answers, std::vector<int> correct)
{
    question_record q;
    q.kind = QString::fromLatin1(kind);
    for (int i = 1; i <= static_cast<int>(answers.size()); ++i)
        q.answer[i] = answers[i - 1];
    for (int c : correct)
        q.correct[c] = 1;
    q.explanation = QStringLiteral("Because.");
    return q;
}

// A card starts with a line end and lists the correct choices under their own letters, so B and D
// keep their places. A fill-in kind, here also "FILL", lists every answer whether flagged or not;
// with no flag the letter line ends after one space. A flagged blank answer is left out of the
// list, but its letter is still given.
TEST(flashcards_card_text, answer_card_lists_the_correct_answers_only)
{
    const struct {
        const char *name;
        question_record q;
        const char *text;
    } cases[] = {
        {"b_and_d_correct", question("multi_answer", {"aa", "bb", "cc", "dd", "ee"}, {2, 4}),
         "\r\nB.) bb\r\nD.) dd\r\n\r\nCorrect answer(s):  B D\r\n\r\nBecause."},
        {"fill_in_lists_every_accepted_answer", question("fill_in_the_blank", {"chmod", "/usr/bin/chmod"}, {1}),
         "\r\nA.) chmod\r\nB.) /usr/bin/chmod\r\n\r\nCorrect answer(s):  A\r\n\r\nBecause."},
        {"fill_in_without_a_flag_ends_the_line_bare", question("FILL", {"ls"}, {}),
         "\r\nA.) ls\r\n\r\nCorrect answer(s): \r\n\r\nBecause."},
        {"blank_correct_answer_is_not_listed_but_lettered", question("single_answer", {"aa", "   "}, {2}),
         "\r\n\r\nCorrect answer(s):  B\r\n\r\nBecause."},
        {"answers_show_as_plain_text", question("single_answer", {"cat a &gt; b", "x"}, {1}),
         "\r\nA.) cat a > b\r\n\r\nCorrect answer(s):  A\r\n\r\nBecause."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(answer_card_text(c.q), QString::fromUtf8(c.text)) << c.name;
}

// With every choice shown, a blank choice is still skipped, so the letters run A, B, D and each
// matches its slot.
TEST(flashcards_card_text, study_answer_shows_every_choice_so_the_letters_mean_something)
{
    EXPECT_EQ(answer_card_text(question("multi_answer", {"aa", "bb", "  ", "dd"}, {2, 4}), choices_shown::all),
              QStringLiteral("\r\nA.) aa\r\nB.) bb\r\nD.) dd\r\n\r\nCorrect answer(s):  B D\r\n\r\nBecause."));
    // A fill-in question has no choices: its accepted answers, as before.
    const question_record fill_in = question("fill_in_the_blank", {"chmod", "/usr/bin/chmod"}, {1});
    EXPECT_EQ(answer_card_text(fill_in, choices_shown::all), answer_card_text(fill_in));
}

// The slots past the count come out as their own numbers although fill(7) wrote 7 into them, so
// the shuffle resets the list to 1, 2, 3 and so on before it swaps.
TEST(flashcards_card_order, shuffle_swaps_each_position_with_a_drawn_one)
{
    card_order_list order;
    order.fill(7); // whatever an earlier shuffle left
    std::vector<double> draws{0.0, 0.0, 0.999};
    std::size_t next = 0;
    shuffle_cards(order, 3, [&] { return draws[next++]; });
    // i=1 swaps with 1, i=2 with 1, i=3 with Int(3 x 0.999) + 1 = 3.
    EXPECT_EQ((std::vector<int>{order[1], order[2], order[3]}), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(order[4], 4);
    EXPECT_EQ(order[1000], 1000);
}

// The sorted copy must read 1 to 100 for every card to appear once. The unsorted check expects
// seed 3 to move some card, and slot 101 keeps 101.
TEST(flashcards_card_order, shuffle_with_the_generator_keeps_every_card_once)
{
    set_random_base_seed(3);
    card_order_list order;
    shuffle_cards(order, 100);
    std::vector<int> cards;
    for (int i = 1; i <= 100; ++i)
        cards.push_back(order[i]);
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(sorted[i - 1], i);
    EXPECT_FALSE(std::is_sorted(cards.begin(), cards.end()));
    EXPECT_EQ(order[101], 101);
}

// The class follows the sum of the sides. 700 x 420 sums to 1120 like 640 x 480 and gets 1. 1000 x
// 791 sums to 1791, one short of 1024 x 768's 1792, and gets 0, while 1000 x 792 gets 3.
TEST(flashcards_saver_rules, screen_class_from_width_plus_height)
{
    const struct {
        int width, height, screen_class;
    } cases[] = {{640, 480, 1}, {800, 600, 2}, {1024, 768, 3}, {1152, 864, 3}, {1280, 720, 3},
                 {720, 480, 0}, {1000, 791, 0}, {1000, 792, 3}, {700, 420, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(screen_class(QSize(c.width, c.height)), c.screen_class) << c.width << " x " << c.height;
}

// Class 3 gives 26 up to 50 characters, 24 from 51 to 139 and 18 from 140. Classes 2 and 1 step
// down by twos from 16 and 14, and class 0 gives no size.
TEST(flashcards_saver_rules, font_size_by_screen_class_and_text_length)
{
    const struct {
        int screen_class, characters;
        std::optional<double> size;
    } cases[] = {{3, 50, 26}, {3, 51, 24}, {3, 139, 24}, {3, 140, 18}, {2, 10, 16}, {2, 100, 14},
                 {2, 400, 12}, {1, 0, 14},  {1, 51, 12},  {1, 140, 10}, {0, 10, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(card_font_size(c.screen_class, length_class(c.characters)), c.size) << c.screen_class << ", " << c.characters;
}

// Fade-in stays at tick 3 and fade-out comes 3 ticks after the highlight. The two timing numbers
// set the gaps before the answers and before the highlight: {5, 10} puts the answers at 3 + 5 = 8
// and the highlight at 8 + 10 = 18, where the defaults give 6 and 12.
TEST(flashcards_saver_rules, moments_of_a_card)
{
    const saver_timing defaults;
    const saver_timing slow{5, 10};
    std::vector<std::pair<int, card_moment>> seen;
    for (const saver_timing &timing : {defaults, slow})
        for (int tick = 0; tick <= timing.cycle_length(); ++tick)
            if (moment_at(tick, timing) != card_moment::nothing)
                seen.emplace_back(tick, moment_at(tick, timing));
    const std::vector<std::pair<int, card_moment>> expected{
        {3, card_moment::fade_in},  {6, card_moment::show_answers},  {12, card_moment::highlight}, {15, card_moment::fade_out},
        {3, card_moment::fade_in},  {8, card_moment::show_answers},  {18, card_moment::highlight}, {21, card_moment::fade_out}};
    EXPECT_EQ(seen, expected);
}

// Returns the start question plus one per step, so the list holds exactly cards entries.
std::vector<int> walk_questions(saver_walk walk, const card_order_list &order, int question_count, int cards)
{
    std::vector<int> shown{walk.question};
    for (int i = 1; i < cards; ++i) {
        next_saver_card(walk, order, question_count);
        shown.push_back(walk.question);
    }
    return shown;
}

// A shuffle of no cards leaves each slot as its own number.
TEST(flashcards_saver_rules, sequential_walk_starts_over_after_the_last_question)
{
    card_order_list order;
    shuffle_cards(order, 0);
    EXPECT_EQ(walk_questions(saver_walk{false, 1, 1}, order, 4, 6), (std::vector<int>{1, 2, 3, 4, 1, 2}));
}

// After the 100th position the walk shows question 1 rather than order[1], then goes on at
// position 2.
TEST(flashcards_saver_rules, shuffled_walk_shows_question_1_after_the_last_position_then_position_2)
{
    set_random_base_seed(11);
    card_order_list order;
    shuffle_cards(order, 100);
    const std::vector<int> shown = walk_questions(saver_walk{true, 1, order[1]}, order, 100, 102);
    for (int p = 1; p <= 100; ++p)
        EXPECT_EQ(shown[p - 1], order[p]) << "position " << p;
    EXPECT_EQ(shown[100], 1);
    EXPECT_EQ(shown[101], order[2]);
}

// From the last of 1000 positions the next step lands on question 1 at position 1, not on a
// position past the list.
TEST(flashcards_saver_rules, shuffled_walk_of_a_full_bank_wraps_without_leaving_the_order)
{
    card_order_list order;
    shuffle_cards(order, 1000, [] { return 0.0; });
    saver_walk walk{true, 1000, order[1000]};
    next_saver_card(walk, order, 1000);
    EXPECT_EQ(walk.question, 1);
    EXPECT_EQ(walk.position, 1);
}

// With slots 1 and 3 swapped the order reads 3, 2, 1, 4. The fourth field makes the walk restart
// at order[1], question 3, instead of showing question 1.
TEST(flashcards_saver_rules, walk_in_whole_cycles_starts_again_at_the_first_position)
{
    card_order_list order;
    shuffle_cards(order, 0);
    order[1] = 3;
    order[3] = 1;
    EXPECT_EQ(walk_questions(saver_walk{true, 1, 3, true}, order, 4, 9), (std::vector<int>{3, 2, 1, 4, 3, 2, 1, 4, 3}));
}

// Each top is the one before plus that label's height plus 300, as in 1275 + 100 + 300 = 1675. The
// first, 1275, lies 500 past 175 + 600.
TEST(flashcards_saver_rules, answers_stack_below_the_question)
{
    one_based<int, 6> heights;
    for (int i = 1; i <= 6; ++i)
        heights[i] = 100 * i;
    const one_based<int, 6> tops = answer_tops(175, 600, heights);
    EXPECT_EQ((std::vector<int>{tops[1], tops[2], tops[3], tops[4], tops[5], tops[6]}),
              (std::vector<int>{1275, 1675, 2175, 2775, 3475, 4275}));
}

// In the small-move case each step is 4 from the one before but 8 from the first, and the saver
// does not end, so a move under 5 carries the anchor along.
TEST(flashcards_saver_rules, first_mouse_position_anchors_and_a_move_of_5_twips_ends)
{
    const struct {
        const char *name;
        std::vector<std::pair<double, double>> moves;
        bool ends_at_last;
    } cases[] = {
        {"first_event_only_anchors", {{4000, 3000}}, false},
        {"small_moves_drag_the_anchor", {{4000, 3000}, {4004, 2996}, {4008, 2992}}, false},
        {"five_across_ends", {{4000, 3000}, {4005, 3000}}, true},
        {"five_down_ends", {{4000, 3000}, {4000, 3005}}, true},
        {"a_pixel_is_15_twips", {{1500, 1500}, {1515, 1500}}, true},
    };
    for (const auto &c : cases) {
        mouse_anchor anchor;
        bool ended = false;
        for (const auto &[x, y] : c.moves) {
            EXPECT_FALSE(ended) << c.name << ": a move after the end";
            ended = mouse_ends_saver(anchor, x, y);
        }
        EXPECT_EQ(ended, c.ends_at_last) << c.name;
    }
}

} // namespace
