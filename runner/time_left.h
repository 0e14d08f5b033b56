#pragma once
// The time a timed quiz has left, by the quiz timer's own figures: its start and its limit.
#include <QString>
#include <QtGlobal>

enum class time_band { plenty, amber, red };

// Seconds from now to the end of the time limit; 0 once it has passed.
qint64 quiz_seconds_left();
// "m:ss": 7:05, 12:00, 0:59.
QString clock_text(qint64 seconds);
// Amber from 5 minutes left, red from 1 minute.
time_band band_of(qint64 seconds);
