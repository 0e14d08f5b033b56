#include "app/startup.h"
#include "app/about_window.h"
#include "app/loading_window.h"
#include "app/welcome_window.h"
#include "flashcards/windows.h"
#include "results/windows.h"
#include "runner/windows.h"
#include "setup/windows.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/program.h"

void register_program_windows()
{
    forms::register_form<welcome_window>(QStringLiteral("Welcome"));
    forms::register_form<loading_window>(QStringLiteral("loading"));
    forms::register_form<about_window>(QStringLiteral("About1"));
    register_setup_windows();
    register_runner_windows();
    register_results_windows();
    register_flashcards_windows();
}

void start_program()
{
    forms::get(QStringLiteral("Welcome"));
    forms::show(QStringLiteral("Welcome"));
}

void end_program()
{
    for (const char *name : {"About1", "Diagram", "Exhibit", "finalscore", "pick_a_quiz", "quest3", "sec_form", "theanswer", "Welcome"})
        step(silent, [&] { forms::unload(QString::fromLatin1(name)); });
    end_process();
}
