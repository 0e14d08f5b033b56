#pragma once
// The runtime's generator: Randomize seeds it from the clock, rnd() gives [0, 1).
// Tests fix the base seed so that draws repeat.
void randomize();
double rnd();
void set_random_base_seed(unsigned seed);
// Back to the generator's start, seeded from the clock alone.
void use_clock_seed();
