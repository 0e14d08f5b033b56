#pragma once
// The built-in question banks, parsed once from the data compiled into the program.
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
};

// Parses a bank in its file format; throws std::runtime_error naming what is wrong.
bank_data parse_bank(const QByteArray &json);
// The bank of a test ID, or nullptr when the program knows no such test.
const bank_data *find_bank(const QString &test_id);
// The test IDs of the built-in banks.
QStringList built_in_test_ids();
// Tests: use this bank in place of the built-in one with the same test ID (or add it);
// an empty list of fixtures restores the built-in banks.
void use_fixture_bank(const QByteArray &json);
void clear_fixture_banks();
