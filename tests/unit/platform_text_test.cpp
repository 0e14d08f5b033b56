/*
 * Checks the conversions between numbers and text that stored and typed values go through, each by
 * a table of inputs and expected results or errors. Errors are checked by catching app_error and
 * comparing its number with err_type_mismatch or err_overflow, and ADD_FAILURE marks a call that
 * returned when it should have raised.
 */
#include "platform/errors.h"
#include "platform/text.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

// One value with its two expected texts: with_sign_space for str, which puts a blank where a minus
// would stand, and plain_text for plain, which does not.
struct number_case {
    double value;
    const char *with_sign_space;
    const char *plain_text;
};

TEST(number_text, matches_the_runtime)
{
    const number_case cases[] = {
        {0, " 0", "0"},       {7, " 7", "7"},         {-3, "-3", "-3"},    {66.7, " 66.7", "66.7"},
        {100, " 100", "100"}, {6.25, " 6.25", "6.25"}, {0.1, " 0.1", "0.1"}, {29.9, " 29.9", "29.9"},
        {335, " 335", "335"}, {-0.5, "-0.5", "-0.5"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(str(c.value), QString::fromLatin1(c.with_sign_space)) << c.value;
        EXPECT_EQ(plain(c.value), QString::fromLatin1(c.plain_text)) << c.value;
    }
}

TEST(numeric_value, takes_the_leading_number)
{
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, as in "3.5 min" giving 3.5. A text with no number gives 0, while an exponent, a
    // leading dot and a plus sign are accepted.
    const std::pair<const char *, double> cases[] = {
        {" 1", 1}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -5", -5}, {"3.5 min", 3.5}, {"1e2", 100}, {".5", 0.5}, {"+7", 7},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromLatin1(text)), expected) << text;
}

TEST(integer_conversion, rounds_halves_to_even_and_rejects_non_numbers)
{
    EXPECT_EQ(cint(QStringLiteral(" 1")), 1);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(cint(QStringLiteral("2.5")), 2);
    EXPECT_EQ(cint(QStringLiteral("3.5")), 4);
    EXPECT_EQ(cint(QStringLiteral("-2.5")), -2);
    // Blank text, letters, a number followed by letters, and two numbers all raise Type mismatch;
    // " 1" above shows that surrounding blanks alone are accepted.
    for (const char *bad : {"", "   ", "abc", "1abc", "1 2"}) {
        try {
            cint(QString::fromLatin1(bad));
            ADD_FAILURE() << "no error for \"" << bad << "\"";
        } catch (const app_error &e) {
            EXPECT_EQ(e.number, err_type_mismatch) << bad;
        }
    }
    try {
        // 40000 is out of cint's range and must raise Overflow, not Type mismatch.
        cint(QStringLiteral("40000"));
        ADD_FAILURE() << "no overflow";
    } catch (const app_error &e) {
        EXPECT_EQ(e.number, err_overflow);
    }
}

TEST(rounding, int_floors_and_round_keeps_halves_even)
{
    EXPECT_EQ(int_part(83.75), 83);
    // int_part floors toward minus infinity, so -0.5 gives -1 where truncation would give 0.
    EXPECT_EQ(int_part(-0.5), -1);
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(3.5), 4);
    // 200/3 is 66.666..., which rounds at one decimal place to 66.7.
    EXPECT_DOUBLE_EQ(round_half_even(200.0 / 3, 1), 66.7);
}

TEST(trimming, removes_blanks_only)
{
    EXPECT_EQ(trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // Only spaces are removed, so a leading tab stays.
    EXPECT_EQ(trim(QStringLiteral("\ta ")), QStringLiteral("\ta"));
    EXPECT_EQ(ltrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(rtrim(QStringLiteral("  a ")), QStringLiteral("  a"));
}

// Stored and typed numbers reach ints only through whole_number: nothing out of range is
// cast (which would be undefined), it raises Overflow instead.
TEST(whole_number, drops_the_fraction_and_rejects_what_no_int_holds)
{
    // Both int limits convert exactly, and -3.5 gives -3: whole_number cuts toward zero, unlike
    // int_part's floor.
    const std::pair<double, int> in_range[] = {
        {12.9, 12}, {-3.5, -3}, {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1}, {0.0, 0},
    };
    for (const auto &[value, expected] : in_range)
        EXPECT_EQ(whole_number(value), expected) << value;
    const double infinity = std::numeric_limits<double>::infinity();
    // One past each int limit, far larger values, both infinities and NaN must all raise Overflow.
    const double beyond[] = {1e99, -1e99, 2147483648.0, -2147483649.0, 1e18, infinity, -infinity, std::nan("")};
    for (const double value : beyond) {
        try {
            whole_number(value);
            ADD_FAILURE() << "no overflow for " << value;
        } catch (const app_error &e) {
            EXPECT_EQ(e.number, err_overflow) << value;
        }
    }
    EXPECT_THROW(int_part(1e18), app_error);
    // Texts read through val that lie beyond int, including ones past double's own range, must
    // still end in an error.
    for (const char *stored : {"1e99", "1e999", "-1e400", "2147483648"})
        EXPECT_THROW(whole_number(val(QString::fromLatin1(stored))), app_error) << stored;
}
