/*
 * Steps the study-saver delay spinners and stores the saver's two delays and shuffle choice as
 * settings.
 */
#include "setup/study_saver_tab.h"
#include "platform/settings.h"
#include "platform/text.h"

int spinner_step(int shown, bool towards_top)
{
    if (towards_top)
        return shown + 1;
    // The floor is 1: shown 3 gives 2, shown 1 stays 1.
    return shown - 1 < 1 ? 1 : shown - 1;
}

void save_saver_configuration(int answer_delay, int correct_delay, bool randomize_questions)
{
    save_setting(keys::aspeed, plain(answer_delay));
    save_setting(keys::cspeed, plain(correct_delay));
    save_setting(keys::RandQuestions, randomize_questions ? QStringLiteral("1") : QStringLiteral("0"));
}
