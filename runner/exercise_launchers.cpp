/*
 * Starts the external exercise program for the shown question, chosen by the marker in its first
 * diagram field. Each launcher builds a command line from app_dir; most add an exercise name made
 * of the test id, "Q" and the first answer field. The named launchers run under their own log
 * context through step, and the fallback launcher runs silently.
 */
#include "runner/exercise_launchers.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/error_log.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace {

QString exercise_name()
{
    // Test id "T1" and answer[1] "7" give "T1Q7"; only the ends are trimmed.
    return trim(test_descriptor.test_id + QStringLiteral("Q") + current_record.answer[1]);
}

void start_logged(const log_context &where, const QString &command_line)
{
    step(where, [&] { start_program(command_line, show_normal); });
}

} // namespace

void launch_exercise_of_current_question()
{
    const QString &marker = current_record.diagram[1];
    if (marker == QLatin1String("xxxdnd"))
        launch_dnd();
    else if (marker == QLatin1String("xxxmssim"))
        launch_MSsim();
    else if (marker == QLatin1String("xxxmssim2"))
        launch_MSsim2();
    else if (marker == QLatin1String("winsim"))
        launch_WinSim();
    else if (!current_record.exhibit[2].toUpper().contains(QStringLiteral(".TXT")))
        step(silent, [] { start_program(app_state.app_dir + QStringLiteral("testsim.exe ") + trim(current_record.exhibit[2]), show_normal); });
}

void launch_dnd()
{
    start_logged(log_contexts::launch_dnd, app_state.app_dir + QStringLiteral("DazadUrod.exe  ") + exercise_name());
}

void launch_MSsim()
{
    start_logged(log_contexts::launch_MSsim, app_state.app_dir + QStringLiteral("Sims/") + QStringLiteral("dlgsim.exe  ") + exercise_name());
}

void launch_MSsim2()
{
    start_logged(log_contexts::launch_MSsim2, app_state.app_dir + QStringLiteral("dnd5.exe  ") + exercise_name() + QStringLiteral(".dnd"));
}

void launch_WinSim()
{
    // For WinSim, the second exhibit field, appended to app_dir, is the whole command line.
    start_logged(log_contexts::launch_WinSim, app_state.app_dir + current_record.exhibit[2]);
}
