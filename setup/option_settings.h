#pragma once
// The quiz options of the setup screen as values: their stored form in the settings
// store, and their hand-over into the option globals when a quiz starts.
#include "platform/settings.h"
#include <QString>

// The "Advanced Options" tab read off its controls; check boxes are 0 or 1.
struct option_values {
    int answer_when_wrong = 1;
    int answer_when_right = 0;
    int timeron = 0;
    QString timeamount = QStringLiteral("30");
    int random_questions = 0;
    int random_answers = 1;
    int scoregraph = 1;
    int backb = 1;
    int showhowmanyanswers = 1;
    int chkEmbed = 0;
    int chkRadio = 1;
};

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

// The part of the quiz start's hand-over that follows the timer: answers shown after
// right and wrong answers, shuffles, the answer count, the media player, the Back
// button and live scoring.
void hand_over_options(const option_values &values);
