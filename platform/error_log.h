#pragma once
// "error.log" in the working folder: one line per error caught in a logging procedure.
#include "platform/errors.h"
#include <QDateTime>
#include <QString>

struct log_context {
    const char *context;
    const char *source;
};

namespace log_contexts {
inline constexpr log_context welcome_load{"Welcome form load()", "Welcome"};
inline constexpr log_context welcome_activate{"Welcome form Activate()", "Welcome"};
inline constexpr log_context start_quiz_click_sub{"start_quiz_click_sub()", "Welcome"};
inline constexpr log_context pick_a_quiz_load{"pick_a_quiz form load()", "pick_a_quiz"};
inline constexpr log_context pick_a_quiz_activate{"pick_a_quiz form Activate()", "pick_a_quiz"};
inline constexpr log_context quest_load{"quest form Load()", "quest3"};
inline constexpr log_context quest_activate{"quest form Activate()", "quest3"};
inline constexpr log_context show_quest{"show_quest()", "quest3"};
inline constexpr log_context timer1_timer{"timer1_timer()", "quest3"};
inline constexpr log_context launch_dnd{"launch_dnd()", "quest3"};
inline constexpr log_context launch_MSsim{"launch_MSsim()", "quest3"};
inline constexpr log_context launch_MSsim2{"launch_MSsim2()", "quest3"};
inline constexpr log_context launch_WinSim{"launch_WinSim()", "quest3"};
inline constexpr log_context security_load{"Security form load()", "sec_form"};
// The results window's source name ends with a blank.
inline constexpr log_context finalscore_load{"finalscore form Load()", "finalscore "};
// The end of a quiz logs the files it could not save.
inline constexpr log_context end_the_test{"end_the_test()", "quest3"};
inline constexpr log_context save_history{"save_history()", "finalscore "};
// A document or address the desktop could not open, told to the student as well.
inline constexpr log_context open_document{"open_document()", "Shell"};
} // namespace log_contexts

// The date and time as the system's general date: short date, a blank, long time.
QString general_date(const QDateTime &moment);
// The line for an error, without its line end.
QString error_log_line(const QDateTime &moment, const log_context &where, const app_error &error);
// Appends the line to "error.log"; a log that cannot be written is left alone.
void log_error(const log_context &where, const app_error &error);

template <class F>
void step(const log_context &where, F &&statement)
{
    try {
        std::forward<F>(statement)();
    } catch (const app_error &error) {
        log_error(where, error);
    }
}

// The guard of the procedure a function runs for: its failing statements are skipped
// silently, or logged first with the procedure's context.
class statement_guard {
public:
    statement_guard(silent_t) {}
    statement_guard(const log_context &where) : where_(&where) {}
    template <class F>
    void operator()(F &&statement) const
    {
        if (where_)
            step(*where_, std::forward<F>(statement));
        else
            step(silent, std::forward<F>(statement));
    }

private:
    const log_context *where_ = nullptr;
};
