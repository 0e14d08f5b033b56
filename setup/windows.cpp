/*
 * Registers the setup screen under its window name and passes a category-quiz start on to it.
 */
#include "setup/windows.h"
#include "setup/pick_a_quiz_window.h"
#include "platform/window_names.h"

void register_setup_windows()
{
    forms::register_form<pick_a_quiz_window>(window_names::setup);
}

void start_category_quiz_over(const QStringList &names)
{
    // Nothing is started when no setup screen of this type is returned.
    if (auto *setup = qobject_cast<pick_a_quiz_window *>(forms::get(window_names::setup)))
        setup->start_category_quiz_over(names);
}
