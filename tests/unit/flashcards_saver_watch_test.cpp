// The saver program's decision when to start the presenter, on a scripted session driven
// by a test clock.
#include "flashcards/saver/idle_watch.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr qint64 minute = 60 * 1000;

// A session on a test clock, with keyboard or mouse input at the given moments (ms); its
// idle time cannot be read before `readable_from`, and a stuck source always reports
// `stuck_at`.
class scripted_session : public idle_source {
public:
    qint64 now = 0;
    std::vector<qint64> input_at;
    qint64 readable_from = 0;
    std::optional<qint64> stuck_at;

    std::optional<qint64> idle_ms() override
    {
        if (now < readable_from)
            return std::nullopt;
        if (stuck_at)
            return stuck_at;
        qint64 last = 0;
        for (qint64 t : input_at)
            if (t <= now)
                last = t;
        return now - last;
    }
};

// Runs the watch as the saver program does, until the end; the starts it made.
std::vector<qint64> starts(scripted_session &session, qint64 delay, qint64 end)
{
    std::vector<qint64> at;
    idle_watch watch(session, delay, [&] { at.push_back(session.now); });
    while (session.now < end)
        session.now += watch.look();
    return at;
}

TEST(flashcards_saver_watch, starts_the_presenter_once_per_idle_period)
{
    const struct {
        const char *name;
        std::vector<qint64> input_at;
        qint64 readable_from;
        std::optional<qint64> stuck_at;
        std::vector<qint64> expected;
    } cases[] = {
        {"idle_from_the_start", {}, 0, {}, {10 * minute}},
        {"input_before_the_delay_postpones_it", {4 * minute}, 0, {}, {14 * minute}},
        {"input_during_a_long_wait_postpones_it", {2 * minute, 3 * minute}, 0, {}, {13 * minute}},
        {"input_after_a_start_allows_the_next", {12 * minute}, 0, {}, {10 * minute, 22 * minute}},
        {"input_between_two_looks_counts", {10 * minute + 500}, 0, {}, {10 * minute, 20 * minute + 500}},
        {"each_idle_period_once", {15 * minute, 40 * minute}, 0, {}, {10 * minute, 25 * minute, 50 * minute}},
        {"unreadable_idle_time_waits", {}, 12 * minute, {}, {12 * minute}},
        {"a_reading_that_stands_still_starts_once", {}, 0, 20 * minute, {0}},
        {"a_reading_below_the_delay_never_starts", {}, 0, 9 * minute, {}},
    };
    for (const auto &c : cases) {
        scripted_session session;
        session.input_at = c.input_at;
        session.readable_from = c.readable_from;
        session.stuck_at = c.stuck_at;
        EXPECT_EQ(starts(session, 10 * minute, 59 * minute), c.expected) << c.name;
    }
}

TEST(flashcards_saver_watch, idle_sources_in_order_of_trust)
{
    using k = idle_kind;
    EXPECT_EQ(idle_source_order(true, false), (std::vector<k>{k::x11_screen_saver, k::mutter_idle_monitor, k::freedesktop_screen_saver}));
    EXPECT_EQ(idle_source_order(true, true), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver, k::x11_screen_saver}));
    EXPECT_EQ(idle_source_order(false, true), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver}));
    EXPECT_EQ(idle_source_order(false, false), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver}));
}

} // namespace
