/*
 * Copies the tab's values into the option globals and app_state: four check boxes normalized to 0
 * or 1, both shuffles, Back and live scoring passed unchanged.
 */
#include "quiz/quiz_options.h"
#include "banks/globals.h"
#include "banks/records.h"

void hand_over_options(const option_values &v)
{
    options.show_answer_when_right = v.answer_when_right ? 1 : 0;
    options.show_answer_when_wrong = v.answer_when_wrong ? 1 : 0;
    options.randomize_questions = v.random_questions;
    options.randomize_answers = v.random_answers;
    options.show_answer_count = v.showhowmanyanswers == 0 ? 0 : 1;
    app_state.embed_player = v.chkEmbed ? 1 : 0;
    options.back_button = v.backb;
    options.live_scoring = v.scoregraph;
}
