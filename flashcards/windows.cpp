#include "flashcards/windows.h"
#include "flashcards/security_window.h"

void register_flashcards_windows()
{
    forms::register_form<security_window>(QStringLiteral("sec_form"));
}
