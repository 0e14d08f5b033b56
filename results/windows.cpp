#include "results/windows.h"
#include "results/results_window.h"

void register_results_windows()
{
    forms::register_form<results_window>(QStringLiteral("finalscore"));
}
