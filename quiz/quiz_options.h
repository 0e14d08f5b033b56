#pragma once
// The quiz options as the setup screen's "Advanced Options" tab holds them, and their
// hand-over into the option globals when a quiz starts.
#include <QString>

// Check boxes are 0 or 1; the defaults are the tab's design.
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

// The part of the quiz start's hand-over that follows the timer: answers shown after
// right and wrong answers, shuffles, the answer count, the media player, the Back
// button and live scoring.
void hand_over_options(const option_values &values);
