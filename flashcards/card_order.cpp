/*
 * Shuffles card positions by first filling each with its own number, then swapping positions
 * 1..count with partners chosen by the draw.
 */
#include "flashcards/card_order.h"
#include "platform/random.h"
#include "platform/text.h"
#include <utility>

void shuffle_cards(card_order_list &order, int count, const std::function<double()> &draw)
{
    for (int i = order.first(); i <= order.last(); ++i)
        order[i] = i;
    for (int i = 1; i <= count; ++i) {
        // As draw stays below 1, j stays within 1..count: count 10 and draw 0.37 pick position 4.
        const int j = int_part(count * draw()) + 1;
        std::swap(order[i], order[j]);
    }
}

void shuffle_cards(card_order_list &order, int count)
{
    shuffle_cards(order, count, [] { return rnd(); });
}
