#pragma once
// The rules of the study saver's card show: screen classes and font sizes, the timing of
// a card, the walk from card to card, where the answers go, and the mouse that ends it.
#include "flashcards/card_order.h"
#include "platform/one_based.h"
#include <QSize>
#include <optional>

// 1 (640 x 480), 2 (800 x 600), 3 (1024 x 768 and larger) or 0 (any other), from the
// screen's width + height in pixels.
int screen_class(QSize pixels);

enum class text_length { short_text, medium_text, long_text };
// 50 characters or fewer are short, 51 to 139 medium, 140 or more long.
text_length length_class(int characters);
// The size of question or answer text on a screen class; none for class 0, which keeps
// the design sizes.
std::optional<double> card_font_size(int screen_class, text_length length);

struct saver_timing {
    int aspeed = 3; // seconds from the question to the answers
    int cspeed = 6; // seconds from the answers to the highlighting of the correct ones
    int cycle_length() const { return aspeed + cspeed + 6; }
};

enum class card_moment { nothing, fade_in, show_answers, highlight, fade_out };
// What happens at a tick of a card (the first match wins).
card_moment moment_at(int tick, const saver_timing &timing);

struct saver_walk {
    bool shuffled = false;
    int position = 1; // in the card order, when shuffled
    int question = 1;
    bool whole_cycles = false; // past the last position, the order starts again at its first card
};
// Moves to the next card: the next position of the order when shuffled, else the next
// question; past question_count either starts again at 1 (or, in whole cycles, the walk
// at position 1).
void next_saver_card(saver_walk &walk, const card_order_list &order, int question_count);

// The answers stack below the question, 500 twips under it and 300 between them.
one_based<int, 6> answer_tops(int question_top, int question_height, const one_based<int, 6> &answer_heights);

// The first mouse position, and every one less than 5 twips from the last in both
// directions, becomes the anchor; any other ends the saver.
struct mouse_anchor {
    int x = 0;
    int y = 0;
};
// True when the movement to (x, y) ends the saver; otherwise the anchor moves there.
bool mouse_ends_saver(mouse_anchor &anchor, double x, double y);
