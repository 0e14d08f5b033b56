/*
 * Registers the security_window form under the flash-cards window name.
 */
#include "flashcards/windows.h"
#include "flashcards/security_window.h"
#include "platform/window_names.h"

void register_flashcards_windows()
{
    forms::register_form<security_window>(window_names::flash_cards);
}
