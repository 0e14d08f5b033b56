#pragma once
// The student's study record for a test: whether study mode is on, and the state of each
// rated card. It lives in "<test id>.<student>.cards" in the working folder, is replaced
// whole on every change, and is trusted only when every line of it is as written here;
// any other file is set aside under another name and the record starts afresh.
#include "study/schedule.h"
#include <QByteArray>
#include <QString>
#include <optional>

struct study_record {
    bool study_mode = false;
    card_schedule cards;
    bool operator==(const study_record &) const = default;
};

// The student is the name as the results file has it (upper case, letters, digits and
// blanks only), so that it names no other folder.
QString study_file_name(const QString &test_id, const QString &student);

// "vexo-cards 1", "study-mode 0" or "study-mode 1", then "card QUESTION DUE INTERVAL EASE
// STREAK" per rated card in question order (DUE as YYYY-MM-DD); each line ends in CR LF.
QString study_file_text(const study_record &record);
// The record the text holds; none when any line is missing, malformed, out of range or
// repeated.
std::optional<study_record> parse_study_file(const QByteArray &text);

struct read_outcome {
    study_record record;
    bool untrusted = false; // the file was there but could not be read or was malformed
    QString set_aside_as;   // the name it has now; empty when it could not be renamed
};
// The record in the file: empty when there is none. A file that cannot be read or trusted
// is renamed "<name>.bad" (or ".bad2", ".bad3" ...), with one line in the error log.
read_outcome read_study_file(const QString &file_name);
// Replaces the file; raises Path/File access error when it cannot be written.
void write_study_file(const QString &file_name, const study_record &record);
