#pragma once
// A question bank in its file format: what a bank file holds, and its reading.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct bank_question {
    QString kind;
    int category = 1;
    QString text;
    QStringList answers;
    std::vector<int> correct;
    QString explanation;
    QString reference;
    QString clue;
    QStringList diagram;
    QStringList exhibit;
    QString tutor_id;

    friend bool operator==(const bank_question &, const bank_question &) = default;
};

struct bank_data {
    QString test_id;
    QString catalogue_id;
    QString test_name;
    QString test_title;
    QString release;
    QString description;
    QString author_email;
    QString feedback_email;
    QStringList categories;
    std::vector<bank_question> questions;

    friend bool operator==(const bank_data &, const bank_data &) = default;
};

// Parses a bank in its file format; throws std::runtime_error naming what is wrong.
bank_data parse_bank(const QByteArray &json);
