/*
 * Registers the program's windows and runs the start and exit routines. Registration has to come
 * first, since the forms functions find windows by registered name. start_program loads the
 * welcome window, whose form_load does the start-up work, and then shows it. end_program unloads a
 * fixed list of windows before ending the process.
 */
#include "app/startup.h"
#include "app/about_window.h"
#include "app/loading_window.h"
#include "app/welcome_window.h"
#include "flashcards/windows.h"
#include "manual_pages/windows.h"
#include "progress/windows.h"
#include "results/windows.h"
#include "runner/windows.h"
#include "setup/windows.h"
#include "platform/colour_scheme.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "platform/window_names.h"

void register_program_windows()
{
    forms::register_form<welcome_window>(window_names::welcome);
    forms::register_form<loading_window>(window_names::loading);
    forms::register_form<about_window>(window_names::about);
    register_setup_windows();
    register_runner_windows();
    register_results_windows();
    register_flashcards_windows();
    register_progress_windows();
    register_manual_pages_windows();
}

void start_program()
{
    follow_colour_scheme();
    // Getting the window loads it, which runs the whole start-up sequence in
    // welcome_window::form_load before the show.
    forms::get(window_names::welcome);
    forms::show(window_names::welcome);
}

void end_program()
{
    using namespace window_names;
    // Each unload has its own step, so one window's failure does not stop the rest from unloading.
    for (const QString &name : {about, diagram, exhibit, results, setup, question, flash_cards, answer, welcome})
        step(silent, [&] { forms::unload(name); });
    // end_process does not return; the function is declared [[noreturn]].
    end_process();
}
