/*
 * Works out the time a timed quiz has left from the limit in options and the start time in quiz,
 * and turns seconds into clock text and a colour band.
 */
#include "runner/time_left.h"
#include "banks/globals.h"
#include "platform/clock.h"
#include <algorithm>

qint64 quiz_seconds_left()
{
    // Minutes become seconds in 64 bits: 30 minutes gives 1800.
    const qint64 limit = static_cast<qint64>(options.time_limit_minutes) * 60;
    // A quiz without a start time counts from now, as the quiz timer counts it.
    const qint64 elapsed = quiz.quiz_started_at.isValid() && quiz.quiz_started_at.toSecsSinceEpoch() > 0
        ? now().toSecsSinceEpoch() - quiz.quiz_started_at.toSecsSinceEpoch()
        : 0;
    // The result is clamped to 0 through limit. A passed end gives 0, a start time in the future
    // gives the full limit, and a negative limit gives 0.
    return std::clamp<qint64>(limit - elapsed, 0, std::max<qint64>(limit, 0));
}

QString clock_text(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // Minutes have no upper bound: 425 seconds gives 7:05, and 3600 gives 60:00.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

time_band band_of(qint64 seconds)
{
    // Bounds are inclusive: 60 seconds is red, 300 is amber, 301 is plenty.
    if (seconds <= 60)
        return time_band::red;
    if (seconds <= 5 * 60)
        return time_band::amber;
    return time_band::plenty;
}
