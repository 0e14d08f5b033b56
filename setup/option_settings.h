#pragma once
// The quiz options of the setup screen in the settings store.
#include "quiz/quiz_options.h"
#include "platform/error_log.h"
#include "platform/settings.h"
#include <QString>

// Save Settings: the marker and every option key in order, then the font size written
// back; a key whose value cannot be formed (a minute text that is no number) is skipped.
void save_option_settings(const option_values &values);

// Reading back: the numeric value of a stored text (0 when absent), as a 16-bit integer.
int stored_number(const setting_key &key);
// The direct integer conversion of a stored text: Type mismatch when empty or not a number.
int stored_integer(const setting_key &key);
// The stored minutes as the text of their numeric value ("30").
QString stored_minutes();
// Radio buttons for single-answer questions unless "radio" reads otherwise than "1".
bool stored_radio();
// Whether the option keys were ever saved ("savesettings" reads "saved").
bool options_saved();

// A check box's value set in code, as the runtime's Value property takes it: 0 or 1,
// "Invalid property value" otherwise.
int check_box_value(int value);

// What the setup screen's load takes from the settings store into the option globals:
// answers shown when wrong and when right, where the correct answer goes, the media
// player, radio buttons. A value that cannot be read is skipped by the guard.
void load_stored_option_globals(const statement_guard &guard);
// The options the setup screen shows when it loads: the design's; the answer count and the
// radio buttons always from the store and the globals; the others once they were saved,
// from the store and from the option globals just loaded. A value that cannot be read, or
// is not a check box's, leaves the design's (its failure goes to the guard).
option_values stored_option_values(const statement_guard &guard);
