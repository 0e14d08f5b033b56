// The saver program's decision when to start the presenter, on a scripted session driven
// by a test clock, with scripted idle inhibitors and presenter starts.
#include "flashcards/saver/idle_watch.h"
#include "flashcards/saver/saver_notices.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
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

// An inhibitor held from..to (ms) on the session's clock; unreadable when `unreadable`.
class scripted_inhibitor : public idle_inhibitor {
public:
    const qint64 &now;
    std::vector<std::pair<qint64, qint64>> held;
    bool unreadable = false;

    explicit scripted_inhibitor(const qint64 &clock) : now(clock) {}
    std::optional<bool> inhibited() override
    {
        if (unreadable)
            return std::nullopt;
        for (const auto &[from, to] : held)
            if (from <= now && now < to)
                return true;
        return false;
    }
};

// Runs the watch as the saver program does, until the end or until the watch is over;
// the moments of the presenter starts it asked for. `outcomes` answers the starts in
// turn (started once they run out).
std::vector<qint64> starts(scripted_session &session, qint64 delay, qint64 end, std::vector<idle_inhibitor *> inhibitors = {},
                           std::vector<presenter_start> outcomes = {}, bool *over = nullptr)
{
    std::vector<qint64> at;
    idle_watch watch(session, std::move(inhibitors), delay, [&] {
        at.push_back(session.now);
        return at.size() <= outcomes.size() ? outcomes[at.size() - 1] : presenter_start::started;
    });
    while (session.now < end) {
        const std::optional<qint64> wait = watch.look();
        if (!wait) {
            if (over)
                *over = true;
            break;
        }
        session.now += *wait;
    }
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

TEST(flashcards_saver_watch, no_cards_while_an_inhibitor_holds)
{
    const struct {
        const char *name;
        std::vector<qint64> input_at;
        std::vector<std::pair<qint64, qint64>> first, second;
        bool second_unreadable;
        std::vector<qint64> expected;
    } cases[] = {
        {"held_over_the_whole_idle_period", {}, {{0, 59 * minute}}, {}, false, {}},
        {"released_while_still_idle", {}, {{5 * minute, 13 * minute}}, {}, false, {13 * minute}},
        {"held_after_the_cards_started_changes_nothing", {}, {{11 * minute, 30 * minute}}, {}, false, {10 * minute}},
        {"either_inhibitor_counts", {}, {}, {{9 * minute, 20 * minute}}, false, {20 * minute}},
        {"held_again_in_the_next_idle_period", {12 * minute}, {{21 * minute, 40 * minute}}, {}, false, {10 * minute, 40 * minute}},
        {"an_unreadable_inhibitor_does_not_hold", {}, {}, {}, true, {10 * minute}},
    };
    for (const auto &c : cases) {
        scripted_session session;
        session.input_at = c.input_at;
        scripted_inhibitor first(session.now), second(session.now);
        first.held = c.first;
        second.held = c.second;
        second.unreadable = c.second_unreadable;
        EXPECT_EQ(starts(session, 10 * minute, 59 * minute, {&first, &second}), c.expected) << c.name;
    }
}

TEST(flashcards_saver_watch, a_failed_start_is_tried_again_and_a_removed_program_ends_the_watch)
{
    {
        // Two failures a minute apart, then the cards start; the next idle period starts them again.
        scripted_session session;
        session.input_at = {20 * minute};
        const std::vector<qint64> expected{10 * minute, 11 * minute, 12 * minute, 30 * minute};
        EXPECT_EQ(starts(session, 10 * minute, 59 * minute, {}, {presenter_start::failed, presenter_start::failed}), expected);
    }
    {
        // A failure in one idle period does not keep the next one from starting.
        scripted_session session;
        session.input_at = {10 * minute + 30000};
        const std::vector<qint64> expected{10 * minute, 20 * minute + 30000};
        EXPECT_EQ(starts(session, 10 * minute, 25 * minute, {}, {presenter_start::failed}), expected);
    }
    {
        scripted_session session;
        bool over = false;
        EXPECT_EQ(starts(session, 10 * minute, 59 * minute, {}, {presenter_start::program_removed}, &over), std::vector<qint64>{10 * minute});
        EXPECT_TRUE(over);
    }
}

TEST(flashcards_saver_watch, idle_sources_in_order_of_trust)
{
    using k = idle_kind;
    EXPECT_EQ(idle_source_order(true, false), (std::vector<k>{k::x11_screen_saver, k::mutter_idle_monitor, k::freedesktop_screen_saver}));
    // XWayland's counter never counts under Wayland.
    EXPECT_EQ(idle_source_order(true, true), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver}));
    EXPECT_EQ(idle_source_order(false, true), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver}));
    EXPECT_EQ(idle_source_order(false, false), (std::vector<k>{k::mutter_idle_monitor, k::freedesktop_screen_saver}));
}

TEST(flashcards_saver_watch, an_unsupported_desktop_is_told_once)
{
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString sway = QStringLiteral("sway (Wayland)"), other = QStringLiteral("wlroots (Wayland)");
    EXPECT_FALSE(told_desktop_unsupported(sway));
    remember_desktop_unsupported(sway);
    remember_desktop_unsupported(sway);
    EXPECT_TRUE(told_desktop_unsupported(sway));
    EXPECT_FALSE(told_desktop_unsupported(other));
    remember_desktop_unsupported(other);
    EXPECT_TRUE(told_desktop_unsupported(sway) && told_desktop_unsupported(other));
    // A damaged file counts as nothing told.
    QFile damaged(saver_notices_path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("\x00\xff[[[unsupported_desktops=@Variant(\x01");
    damaged.close();
    EXPECT_FALSE(told_desktop_unsupported(sway));
    qputenv("XDG_CONFIG_HOME", previous);
}

} // namespace
