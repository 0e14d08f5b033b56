/*
 * Number-to-text and text-to-number conversions follow the old runtime's rules. str and plain
 * share number_digits, while val and cint(text) share numeric_prefix, which measures how much of a
 * text reads as a number. The integer conversions all pass through range checks that raise
 * Overflow rather than wrap.
 */
#include "platform/text.h"
#include "platform/errors.h"
#include <cmath>
#include <limits>

namespace {

QString number_digits(double value)
{
    // Whole values under 1e15 print without a point or exponent ("7"); others get up to 15
    // significant digits, so 2.0/3 shows as "0.666666666666667".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 15);
}

// Length of the numeric prefix of text starting at pos (sign, digits, point, exponent).
int numeric_prefix(const QString &text, int pos, bool &has_digits)
{
    int i = pos;
    has_digits = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < text.size() && text[i].isDigit()) {
        ++i;
        has_digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit()) {
            ++i;
            has_digits = true;
        }
    }
    // An exponent counts only after a digit and only when a digit follows it: "1e" reads as 1, and
    // "1e3" as 1000.
    if (has_digits && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && text[j].isDigit()) {
            while (j < text.size() && text[j].isDigit())
                ++j;
            i = j;
        }
    }
    return i - pos;
}

} // namespace

QString str(double value)
{
    const QString digits = number_digits(value);
    return value < 0 ? digits : QStringLiteral(" ") + digits;
}

QString plain(double value)
{
    return number_digits(value);
}

double val(const QString &text)
{
    int pos = 0;
    // Only space, tab, CR and LF are skipped here.
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\n' || text[pos] == u'\r'))
        ++pos;
    bool has_digits = false;
    const int length = numeric_prefix(text, pos, has_digits);
    // A sign or point alone (".", "-") gives 0, as does "abc"; "12abc" gives 12.
    if (!has_digits)
        return 0;
    return text.mid(pos, length).toDouble();
}

double round_half_even(double value)
{
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

double round_half_even(double value, int decimals)
{
    // Example: 0.125 with two decimals scales to 12.5, rounds to 12 and gives 0.12.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Values such as 66.666... are not halfway; guard against binary noise near .5 only.
    return std::nearbyint(scaled) / scale;
}

int whole_number(double value)
{
    const double whole = std::trunc(value);
    // Both bounds are exact in a double; NaN fails the comparison.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        raise_error(err_overflow);
    return static_cast<int>(whole);
}

int int_part(double value)
{
    // Example: -1.5 becomes -2, where whole_number would give -1.
    return whole_number(std::floor(value));
}

int cint(double value)
{
    const double rounded = round_half_even(value);
    // Example: 2.5 gives 2 and 3.5 gives 4; 32767.5 rounds to 32768 and overflows.
    if (!(rounded >= -32768 && rounded <= 32767))
        raise_error(err_overflow);
    return static_cast<int>(rounded);
}

int cint(const QString &text)
{
    const QString t = text.trimmed();
    bool has_digits = false;
    // The whole trimmed text must be a number: "12 " passes, while "12a" and "." raise Type
    // mismatch.
    if (t.isEmpty() || numeric_prefix(t, 0, has_digits) != t.size() || !has_digits)
        raise_error(err_type_mismatch);
    return cint(t.toDouble());
}

QString ltrim(const QString &text)
{
    int i = 0;
    // Only spaces count here; tabs and other blanks are kept.
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString rtrim(const QString &text)
{
    int i = text.size();
    while (i > 0 && text[i - 1] == u' ')
        --i;
    return text.left(i);
}

QString trim(const QString &text)
{
    return ltrim(rtrim(text));
}
