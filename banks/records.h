#pragma once
// The records that hold the loaded test and double as the state of the quiz in progress.
// Each is a single shared instance; reset_program_state() returns all to their start.
#include "platform/one_based.h"
#include <QDateTime>
#include <QString>

struct question_record {
    QString text;
    one_based<QString, 6> answer;
    one_based<int, 6> correct;
    QString explanation;
    QString kind;
    one_based<QString, 3> diagram;
    one_based<QString, 3> exhibit;
    int qid = 0;
    QString clue;
    QString reference;
    int result = 0;
    one_based<int, 6> chosen;
    QString typed_answer;
    int seen = 0;
    int category = 0;
    QString tutor_id;
    int quiz_group = 0;
};

struct test_descriptor_record {
    QString test_name;
    QString test_id;
    QString catalogue_id;
    QString release;
    QString author_email;
    QString description;
    QString put_answer;
    int wrong_count = 0;
    one_based<int, 1000> wrong_list;
    QString test_title;
    QString feedback_email;
    int question_count = 0;
};

constexpr int vb_true = -1;
constexpr int vb_false = 0;
// browser_primed: the question window's browser has its blank page and page head.
constexpr int browser_is_primed = 123;

struct category_table_record {
    one_based<QString, 150> name;
    int has_categories = vb_false;
    one_based<int, 150> cat_total;
    one_based<int, 150> cat_right;
    int count = 0;
    int category_quiz = vb_false;
    one_based<int, 150> cat_selected;
};

struct app_state_record {
    QString app_dir;   // program folder, ending in "/"
    QString media_dir; // app_dir + bank base name + "/"
    QString media_archive;
    QString bank_name;
    QString qc_email;
    int font_size = 0;
    QString font_name;
    int embed_player = 0;
    int browser_primed = 0;
    QString page_head;
    one_based<QString, 6> answer_labels;
    int correct_count = 0;
    QString input_kind;
    int flash_card_start = 0;
};

extern test_descriptor_record test_descriptor;
extern category_table_record category_table;
extern one_based<question_record, 1000> question_table;
extern question_record current_record;
extern app_state_record app_state;

// Returns every record and global of the program to its state at process start.
void reset_program_state();
