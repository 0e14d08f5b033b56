#pragma once
// The order in which the cards come: question numbers at positions 1..1000.
#include "platform/one_based.h"
#include <functional>

using card_order_list = one_based<int, 1000>;

// Every position holds its own number, then positions 1..count are shuffled: each swaps
// with position Int(count x draw) + 1. Positions above count keep their own number.
// `draw` gives numbers in [0, 1); the program's generator unless a test scripts it.
void shuffle_cards(card_order_list &order, int count, const std::function<double()> &draw);
void shuffle_cards(card_order_list &order, int count);
