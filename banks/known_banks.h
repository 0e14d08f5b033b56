#pragma once
// The banks the program knows: the built-in ones, compiled into it, and for tests a bank
// file standing in for a built-in one.
#include "banks/bank_data.h"

// The bank of a test ID, or nullptr when the program knows no such test. A built-in bank
// is made from its compiled tables on first use, its texts read in place.
const bank_data *find_bank(const QString &test_id);
// The test IDs of the built-in banks.
QStringList built_in_test_ids();
// Tests: use this bank in place of the built-in one with the same test ID (or add it);
// an empty list of fixtures restores the built-in banks.
void use_fixture_bank(const QByteArray &json);
void clear_fixture_banks();
