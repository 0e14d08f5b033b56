/*
 * Makes the dialogs recorder quote report texts as scenario words.
 */
#include "tests/scenario/recorders.h"
#include "tests/scenario/script.h"

scripted_dialogs::scripted_dialogs()
{
    set_quoting(quoted);
}
