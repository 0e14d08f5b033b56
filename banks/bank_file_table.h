#pragma once
// A bank read from a file (a test's), in the shape of the built-in tables, over the texts
// it holds. The table's views point into its own texts: it stays where it was made.
#include "banks/bank_data.h"
#include "banks/bank_tables.h"
#include <vector>

class bank_file_table {
public:
    explicit bank_file_table(bank_data bank);
    bank_file_table(const bank_file_table &) = delete;
    bank_file_table &operator=(const bank_file_table &) = delete;

    const bank_table &table() const { return table_; }

private:
    bank_data bank_;
    std::vector<QStringView> categories_;
    std::vector<question_row> questions_;
    bank_table table_{};
};
