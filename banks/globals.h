#pragma once
// Quiz and option globals shared by the setup, question and results windows.
#include "platform/one_based.h"
#include <QDateTime>
#include <QString>

struct quiz_globals {
    int quiz_choice = 0;
    int quiz_start = 0;
    int quiz_step = 0;
    int quiz_length = 0;
    one_based<int, 1000> ask_order;
    one_based<QString, 1000> last_results;
    QString student_name;
    QDateTime quiz_started_at;
    int only_wrong_requested = 0;
    int retake_wrong = 0;
    int bank_question_count = 0;
    int current_position = 0;
    int current_question = 0;
    int right_count = 0;
    int answer_count = 0;
    QString mail_type;
    int answer_verdict = 0;
    one_based<QString, 1000> given_answers;
    int missed_count = 0;
    QString jump_url;
    // The quiz's journal could not be written: logged once, and the quiz goes on.
    bool journal_unwritable = false;
    // Marked for review by the student, one per position; 0 or 1.
    one_based<int, 1000> marked;
    // One per position, 1 while the answer taken from its page awaits its grading: taken as
    // Back takes it (Back, the overview) and not graded since; 0 or 1.
    one_based<int, 1000> answer_ungraded;
};

struct option_globals {
    int show_answer_when_right = 0;
    int show_answer_when_wrong = 0;
    int randomize_questions = 0;
    int randomize_answers = 0;
    int show_answer_count = 0;
    int back_button = 0;
    int live_scoring = 0;
    int timed_quiz = 0;
    int time_limit_minutes = 0;
    int use_radio_buttons = 0;
    bool operator==(const option_globals &) const = default;
};

extern quiz_globals quiz;
extern option_globals options;

// answer_verdict: the verdict of the latest grading.
constexpr int verdict_right = 1;
constexpr int verdict_wrong = 99;
// only_wrong_requested: whether the quiz asks only what the results file marks wrong.
constexpr int wrong_requested = 1;
constexpr int wrong_not_requested = 99;
// timed_quiz: the quiz timer counts down while on; stopped once time is up or the results
// are shown.
constexpr int quiz_timer_on = 1;
constexpr int quiz_timer_stopped = 99;
