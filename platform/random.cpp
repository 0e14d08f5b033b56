/*
 * Keeps one Mersenne Twister for the run; the seeding calls set its state and rnd draws from it.
 */
#include "platform/random.h"
#include "platform/clock.h"
#include <random>

namespace {
constexpr unsigned initial_seed = 12345;
unsigned base_seed = 0;
bool fixed_seed = false;
std::mt19937 &generator()
{
    // Before any seeding call, every run draws the same sequence from this start.
    static std::mt19937 engine(initial_seed);
    return engine;
}
}

void set_random_base_seed(unsigned seed)
{
    base_seed = seed;
    fixed_seed = true;
    generator().seed(seed);
}

void use_clock_seed()
{
    base_seed = 0;
    fixed_seed = false;
    generator().seed(initial_seed);
}

void randomize()
{
    const qint64 ms = now().toMSecsSinceEpoch();
    // With a fixed base only the seconds are mixed in, so two Randomize calls within one second
    // give the same draws.
    generator().seed(fixed_seed ? base_seed ^ static_cast<unsigned>(ms / 1000) : static_cast<unsigned>(ms));
}

double rnd()
{
    return std::generate_canonical<double, 53>(generator());
}
