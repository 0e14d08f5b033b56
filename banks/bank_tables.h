#pragma once
// A bank as tables of texts, the shape the records are loaded from. The built-in banks are
// such tables compiled into the program: written at build time from the bank files
// (banks/data/*.json) by make_bank_tables once the bank checker has passed them, constant
// data that nothing runs to make and whose texts are read where they lie. A bank file read
// at run time (a test's) is made into the same shape over its own texts.
#include <QStringView>
#include <array>
#include <span>

struct question_row {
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

struct bank_table {
    QStringView test_id;
    QStringView catalogue_id;
    QStringView test_name;
    QStringView test_title;
    QStringView release;
    QStringView description;
    QStringView author_email;
    QStringView feedback_email;
    std::span<const QStringView> categories;
    std::span<const question_row> questions;
    // The texts last as long as the program (compiled in): records may share them.
    bool lasting_texts;
};

// The built-in banks, in the order of their bank files.
std::span<const bank_table> compiled_banks();
