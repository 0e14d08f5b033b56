#pragma once
// The banks the program knows: the built-in ones, compiled into it, and for tests a bank
// file standing in for a built-in one.
#include "banks/bank_tables.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// The bank of a test ID, or nullptr when the program knows no such test.
const bank_table *find_bank(const QString &test_id);
// The test IDs of the built-in banks.
QStringList built_in_test_ids();
// Tests: use this bank file in place of the built-in bank with the same test ID; raises as
// parse_bank does. Without fixtures the built-in banks are used again.
void use_fixture_bank(const QByteArray &json);
void clear_fixture_banks();
