#pragma once
// The built-in banks as tables compiled into the program: written at build time from the
// bank files (banks/data/*.json) by make_bank_tables, once the bank checker has passed
// them. Constant data: nothing runs to make them, and the texts are read in place.
#include <QStringView>
#include <array>
#include <span>

struct compiled_question {
    QStringView kind;
    int category;
    QStringView text;
    std::array<QStringView, 6> answers;
    int answer_count;
    std::array<int, 6> correct; // the numbers of the correct answers, from 1
    int correct_count;
    QStringView explanation;
    QStringView reference;
    QStringView clue;
    std::array<QStringView, 3> diagram;
    int diagram_count;
    std::array<QStringView, 3> exhibit;
    int exhibit_count;
    QStringView tutor_id;
};

struct compiled_bank {
    QStringView test_id;
    QStringView catalogue_id;
    QStringView test_name;
    QStringView test_title;
    QStringView release;
    QStringView description;
    QStringView author_email;
    QStringView feedback_email;
    std::span<const QStringView> categories;
    std::span<const compiled_question> questions;
};

// The built-in banks, in the order of their bank files.
std::span<const compiled_bank> compiled_banks();
