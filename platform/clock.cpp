/*
 * Holds one optional test time; while it is set, now returns it and advancing moves it, and on the
 * real clock advancing does nothing.
 */
#include "platform/clock.h"
#include <optional>

namespace {
std::optional<QDateTime> test_now;
}

QDateTime now()
{
    return test_now ? *test_now : QDateTime::currentDateTime();
}

void use_test_clock(const QDateTime &start)
{
    test_now = start;
}

void use_real_clock()
{
    test_now.reset();
}

bool test_clock_in_use()
{
    return test_now.has_value();
}

void advance_test_clock_ms(qint64 milliseconds)
{
    if (test_now)
        *test_now = test_now->addMSecs(milliseconds);
}
