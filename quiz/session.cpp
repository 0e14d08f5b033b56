/*
 * Prepares the question table and builds each quiz by writing the shared globals stage by stage in
 * a fixed order. number_bank_into_quizzes runs at start-up, reload_question_table before a quiz,
 * and build_quiz then drives the selection functions from a quiz_request. options.timed_quiz and
 * the quiz position together tell whether a quiz is in progress.
 */
#include "quiz/session.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

void number_bank_into_quizzes()
{
    for (int slot = 1; slot <= 900; ++slot) {
        question_table[slot].qid = slot;
        // Slot 9 gives 1, Quiz A; slot 12 gives 0, taken as 4, Quiz D.
        const int group = slot % 4;
        question_table[slot].quiz_group = group == 0 ? 4 : group;
    }
}

void reload_question_table()
{
    step(silent, [] { quiz.quiz_step = 4; });
    step(silent, [] { select_bank(); });
    step(silent, [] { quiz.bank_question_count = test_descriptor.question_count; });
    step(silent, [] {
        for (int q = 1; q <= 1000; ++q) {
            question_record &record = question_table[q];
            record.typed_answer.clear();
            record.seen = 0;
            record.result = 0;
            record.chosen.fill(0);
        }
    });
    step(silent, [] { randomize(); });
}

bool quiz_timer_running()
{
    return options.timed_quiz == quiz_timer_on;
}

void stop_quiz_timer()
{
    options.timed_quiz = quiz_timer_stopped;
}

bool quiz_in_progress()
{
    // current_position is 0 after build_quiz, so this stays false until the first question is
    // shown.
    return quiz.current_position >= 1 && quiz.current_position <= quiz.quiz_length && options.timed_quiz != quiz_timer_stopped;
}

build_outcome build_quiz(const quiz_request &request)
{
    step(silent, [] {
        for (int c = 1; c <= 100; ++c) {
            category_table.cat_total[c] = 0;
            category_table.cat_right[c] = 0;
        }
    });
    step(silent, [] {
        for (int q = 1; q <= 1000; ++q)
            question_table[q].typed_answer.clear();
    });
    step(silent, [] { randomize(); });
    // timeron overwrites timed_quiz, so a stopped timer lasts only until this build.
    step(silent, [&] { options.timed_quiz = request.options.timeron; });
    // A minute text past the 16-bit range leaves the previous quiz's limit.
    step(silent, [&] { options.time_limit_minutes = minutes_in_box(request.options.timeamount); });
    // Read before choose_quiz, which replaces it only for the whole bank's choices.
    step(silent, [&] { quiz.quiz_length = cint(val(request.count_shown)); });
    step(silent, [] {
        if (options.time_limit_minutes < 1)
            options.time_limit_minutes = 1;
    });
    step(silent, [] { quiz.quiz_started_at = now(); });
    step(silent, [&] {
        // Set before load_last_results, which reads the results file named after it.
        quiz.student_name = cleaned_student_name(request.typed_name);
        save_setting(keys::studentname, quiz.student_name);
    });
    step(silent, [] { load_last_results(); });
    step(silent, [&] { choose_quiz(request.choice, val(request.total_shown), val(request.count_shown)); });
    step(silent, [] { quiz.right_count = 0; });
    step(silent, [&] { hand_over_options(request.options); });
    quiz.retake_wrong = request.retake_wrong ? 1 : 0;
    quiz.only_wrong_requested = request.only_wrong ? wrong_requested : wrong_not_requested;

    build_outcome outcome = build_outcome::built;
    step(silent, [&] { outcome = build_ask_order(); });
    // A retake with no wrong answer returns before any marking, shuffle or reset, leaving
    // current_position, the marks and wrong_count as the previous quiz left them.
    if (outcome == build_outcome::nothing_wrong)
        return outcome;
    step(silent, [] { mark_quiz_in_last_results(); });
    step(silent, [] { mark_questions_in_quiz(); });
    step(silent, [] {
        // Read after build_ask_order, which clears the request when nothing was marked, so that
        // ordinary quiz is still shuffled.
        if (options.randomize_questions == 1 && quiz.only_wrong_requested != wrong_requested)
            shuffle_ask_order();
    });
    quiz.current_question = 0;
    quiz.current_position = 0;
    quiz.marked.fill(0);
    quiz.answer_ungraded.fill(0);
    quiz.right_count = 0;
    // Zeroed after take_wrong_list has used it, so the new quiz starts with an empty wrong list.
    test_descriptor.wrong_count = 0;
    return outcome;
}
