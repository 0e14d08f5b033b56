#pragma once
// The rules the built-in banks are written by. The build holds the bank files to them
// (make_bank_tables), so that a bank that breaks one is never built into the program.
#include "banks/bank_data.h"
#include <QStringList>
#include <vector>

// Every fault of the banks, one line each ("48101 question 12: ..."); none when they
// follow the rules: each question's own, each bank's totals, no question asked twice in
// or across the banks, and no key given away by its length.
QStringList bank_faults(const std::vector<bank_data> &banks);
