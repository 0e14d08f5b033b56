#pragma once
// The student's files in the working folder: the results file of the last quiz, the
// score-history report and the flash cards' study file. Names are matched without regard
// to letter case.
#include <QString>

// catalogue_id + "." + name + ".results", the name untrimmed.
QString results_file_name(const QString &student_name);
// "history." + test_id + "." + trimmed name + ".htm".
QString history_file_name(const QString &student_name);
// test_id + "." + the name as a quiz start cleans it + ".cards": cleaned, it names no
// other folder.
QString cards_file_name(const QString &student_name);

// The results file of the quiz's student: last_results of questions 1 to 1000, one
// " n, i" line each; stops at the first entry that is not a number. Raises Path/File
// access error when the file cannot be written.
void write_results_file();

// A typed name holding "/" or ".." could name a file outside the working folder; such
// a name is treated as one without files.
bool name_has_files(const QString &student_name);

bool results_file_exists(const QString &student_name);
bool history_file_exists(const QString &student_name);
// Deletes the results file, the history report and the study file; missing files are
// ignored.
void delete_student_files(const QString &student_name);
