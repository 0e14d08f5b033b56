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
};

extern quiz_globals quiz;
extern option_globals options;
