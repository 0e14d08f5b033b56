/*
 * Starts, resumes or retakes a quiz, then opens the question window. start_quiz opens the window
 * only when the build reports built. resume_quiz reloads the question table and restores the
 * journal before opening. retake_wrong_answers fills a request from the stored settings for wrong
 * answers only; when nothing is built, it shows a message and the setup screen.
 */
#include "setup/quiz_start.h"
#include "setup/option_settings.h"
#include "quiz/quiz_journal.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/window_names.h"

namespace {
// The question window on the position after the one the quiz stands before.
void open_question_window()
{
    step(silent, [] {
        forms::show(window_names::question);
        forms::get(window_names::question)->repaint();
    });
    step(silent, [] { forms::call(window_names::question, "show_quest"); });
}
} // namespace

build_outcome start_quiz(const quiz_request &request)
{
    const build_outcome outcome = build_quiz(request);
    if (outcome == build_outcome::built)
        open_question_window();
    return outcome;
}

void resume_quiz(const quiz_journal &journal)
{
    reload_question_table();
    restore_quiz_journal(journal);
    open_question_window();
}

void retake_wrong_answers(int quiz_choice)
{
    reload_question_table();
    load_stored_option_globals(silent);
    quiz_request request;
    request.choice = quiz_choice;
    request.total_shown = plain(quiz.bank_question_count);
    // The count as the setup screen shows it for the choice.
    request.count_shown = quiz_choice >= 5 ? request.total_shown : plain(quiz.quiz_length);
    request.typed_name = get_setting(keys::studentname);
    request.only_wrong = true;
    request.retake_wrong = true;
    request.options = stored_option_values(silent);
    if (start_quiz(request) == build_outcome::built)
        return;
    step(silent, [] { message_box(QStringLiteral("You did not get any wrong.")); });
    step(silent, [] { forms::show(window_names::setup); });
}
