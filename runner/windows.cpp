/*
 * Registers the question, answer, exhibit and diagram window classes with the forms registry, each
 * under its window_names entry.
 */
#include "runner/windows.h"
#include "runner/answer_window.h"
#include "runner/question_window.h"
#include "runner/viewer_windows.h"
#include "platform/window_names.h"

void register_runner_windows()
{
    forms::register_form<question_window>(window_names::question);
    forms::register_form<answer_window>(window_names::answer);
    forms::register_form<exhibit_window>(window_names::exhibit);
    forms::register_form<diagram_window>(window_names::diagram);
}
