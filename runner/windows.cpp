#include "runner/windows.h"
#include "runner/answer_window.h"
#include "runner/question_window.h"
#include "runner/viewer_windows.h"

void register_runner_windows()
{
    forms::register_form<question_window>(QStringLiteral("quest3"));
    forms::register_form<answer_window>(QStringLiteral("theanswer"));
    forms::register_form<exhibit_window>(QStringLiteral("Exhibit"));
    forms::register_form<diagram_window>(QStringLiteral("Diagram"));
}
