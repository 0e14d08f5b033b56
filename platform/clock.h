#pragma once
// The clock the program reads: real time, or a fixed test clock moved by the test.
#include <QDateTime>

QDateTime now();
void use_test_clock(const QDateTime &start);
void use_real_clock();
bool test_clock_in_use();
void advance_test_clock_ms(qint64 milliseconds);
