#pragma once
// The old runtime's number and text rules, which show in labels, files and settings.
#include <QString>

// The line end of every page and file the program writes.
inline const QString crlf = QStringLiteral("\r\n");

// A number with a sign space: " 7", "-3", " 66.7".
QString str(double value);
// A number without the sign space: "7", "-3", "66.7".
QString plain(double value);
// The numeric value of a text: leading blanks skipped, the leading number, 0 when none.
double val(const QString &text);
// Integer conversion of a text: rounds halves to even; Type mismatch on empty or
// non-numeric text, Overflow outside the 16-bit range.
int cint(const QString &text);
int cint(double value);
// Rounding as the runtime does it: halves to the even neighbour.
double round_half_even(double value);
double round_half_even(double value, int decimals);
// A number held as a whole number, its fraction dropped: the one way a stored, typed or
// read number becomes an int. Overflow when it is no finite number or lies outside the
// int range, so that no hand-edited value ("1e99", "inf") can wrap around.
int whole_number(double value);
// Int(): the largest whole number not above the value; Overflow as whole_number.
int int_part(double value);
// Blanks (spaces only) removed from both ends / the left / the right.
QString trim(const QString &text);
QString ltrim(const QString &text);
QString rtrim(const QString &text);
