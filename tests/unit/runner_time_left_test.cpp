// The time a timed quiz has left, as its side panel shows it.
#include "banks/globals.h"
#include "platform/clock.h"
#include "runner/time_left.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {

// The test clock starts at the quiz start, and the limit is 10 minutes, that is 600 seconds.
// TearDown returns to the real clock so other tests are unaffected.
struct time_left_test : testing::Test {
    program_sandbox sandbox;
    const QDateTime start = QDateTime::fromString(QStringLiteral("2026-01-05T09:00:00"), Qt::ISODate);
    void SetUp() override
    {
        use_test_clock(start);
        quiz.quiz_started_at = start;
        options.time_limit_minutes = 10;
    }
    void TearDown() override { use_real_clock(); }
};

TEST_F(time_left_test, the_clock_and_its_colour_across_the_limit)
{
    const struct {
        qint64 elapsed;
        const char *shown;
        time_band band;
    } cases[] = {
        {0, "10:00", time_band::plenty},
        {299, "5:01", time_band::plenty},
        {300, "5:00", time_band::amber},
        {539, "1:01", time_band::amber},
        {540, "1:00", time_band::red},
        {595, "0:05", time_band::red},
        {600, "0:00", time_band::red},
        {4000, "0:00", time_band::red}, // past the limit: never below nothing
    };
    // For example, 299 seconds elapsed leaves 301, shown as "5:01". Amber begins at 300 seconds
    // left and red at 60 left. Past the limit, the clock stays at "0:00".
    for (const auto &c : cases) {
        use_test_clock(start.addSecs(c.elapsed));
        const qint64 left = quiz_seconds_left();
        EXPECT_EQ(clock_text(left), QString::fromLatin1(c.shown)) << c.elapsed;
        EXPECT_EQ(band_of(left), c.band) << c.elapsed;
    }
}

TEST_F(time_left_test, a_clock_set_back_shows_no_more_than_the_limit)
{
    // A clock 120 seconds before the start would give 720 seconds, but the result stays at the
    // 600-second limit.
    use_test_clock(start.addSecs(-120));
    EXPECT_EQ(quiz_seconds_left(), 600);
}

} // namespace
