#pragma once
// The student's files in the working folder: the results file of the last quiz, the
// score-history report and the flash cards' study file. Names are matched without regard
// to letter case.
#include "platform/error_log.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// The longest name the name box takes: the longest file name made from it, the history
// report's "history." + test ID + "." + name + ".htm" or the results file's catalogue ID +
// "." + name + ".results", with the suffix of its copy being written, stays within the 255
// bytes a file name may hold. The cleaned name has one ASCII character per typed one.
constexpr int student_name_limit = 200;

// catalogue_id + "." + name + ".results", the name untrimmed.
QString results_file_name(const QString &student_name);
// "history." + test_id + "." + trimmed name + ".htm".
QString history_file_name(const QString &student_name);
// test_id + "." + the name as a quiz start cleans it + ".cards": cleaned, it names no
// other folder.
QString cards_file_name(const QString &student_name);

// The results file of last_results: for questions 1 to 1000 one line each, the entry as a
// whole number with its sign space, ",", the question number with its sign space, CR LF.
// Raises Type mismatch or Overflow, and then gives nothing, when an entry is no number.
QByteArray results_file_content();
// The results file of the quiz's student, replaced whole; raises Path/File access error
// (naming the file and why) when it cannot be written, and then leaves the old one.
void write_results_file();
// The values a results file gives last_results, for questions 1, 2, ... in file order: the
// first field of each two-field record, as the text of its numeric value; at most 1000. A
// value that is no whole number of the 16-bit range reads "0" (it marks nothing, as any
// value but 1), so that whatever was read can be written back.
QStringList results_file_values(const QByteArray &content);
// The values of the student's results file, read from its start only (1000 records never
// need more); raises when it cannot be read.
QStringList read_results_file(const QString &student_name);

// A typed name holding "/" or ".." could name a file outside the working folder; such
// a name is treated as one without files.
bool name_has_files(const QString &student_name);

bool results_file_exists(const QString &student_name);
bool history_file_exists(const QString &student_name);
// Deletes the results file, the history report and the study file; missing files are
// ignored. Returns how many files it deleted; raises when one that is there cannot be
// deleted.
int delete_student_files(const QString &student_name);

// What the end of a quiz could not save is logged as it fails, and the student is told
// once, naming the files, when the quiz's saving is over.
void note_unsaved_file(const log_context &where, const app_error &error);
void tell_unsaved_files();
