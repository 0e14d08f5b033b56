/*
 * Runs the built program in this process through one whole quiz, clicking its windows' buttons by
 * object name, with dialogs and shell calls going to recorders. The exit code then reports whether
 * the run ended as expected.
 */
#include "tests/bench/quiz_run.h"
#include "tests/bench/program_run.h"
#include "tests/support/recorders.h"
#include "app/startup.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include <QAbstractButton>
#include <QApplication>
#include <cstdlib>

namespace {
// A missing window or control ends the run through qFatal. processEvents lets the click's handlers
// run, so windows open or close before the next click.
void click(const char *window, const char *control)
{
    form *w = forms::find(QString::fromLatin1(window));
    auto *button = w ? w->findChild<QAbstractButton *>(QString::fromLatin1(control)) : nullptr;
    if (!button)
        qFatal("%s.%s is not there", window, control);
    button->click();
    QCoreApplication::processEvents();
}
} // namespace

int quiz_run_mode(int argc, char **argv)
{
    prepare_program_run();
    prepare_web_engine();
    QApplication application(argc, argv);
    register_program_windows();
    set_program_folder(built_program_folder());
    set_command_line(QStringLiteral("48101"));
    recording_dialogs user;
    recording_shell desktop;
    set_dialog_answerer(&user);
    set_shell_recorder(&desktop);

    start_program();
    click("Welcome", "cmd_start_real");
    click("pick_a_quiz", "answer_when_wrong");
    click("pick_a_quiz", "which_quiz(5)");
    click("pick_a_quiz", "Command1");
    int presses = 0;
    // A quiz that never ends stops at the cap; presses++ also counts the failing test, so presses
    // is then 401.
    while (forms::is_loaded(QStringLiteral("quest3")) && presses++ < 400)
        click("quest3", "cmd_buttons(0)");
    form *results = forms::find(QStringLiteral("finalscore"));
    // std::_Exit skips every destructor. The code is 0 only when 335 clicks closed quest3,
    // finalscore is visible and no dialog message was recorded.
    std::_Exit(presses == 335 && results && results->isVisible() && user.messages.empty() ? 0 : 1);
}
