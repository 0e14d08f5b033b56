#pragma once
#include <QString>

// The per-student results file of the loaded test: catalogue_id.student_name.results.
QString results_file_name();
// Writes last_results of questions 1 to 1000, one " n, i" line each; stops at the
// first entry that is not a number.
void write_results_file();
