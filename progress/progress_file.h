#pragma once
// The student's progress file in the working folder: test_id + "." + name + ".progress",
// one record per finished quiz (JSON Lines), oldest first. It is replaced whole at each
// append, so a failed write leaves it as it was, and read defensively: what cannot be
// read is left out and counted, never trusted.
#include "progress/progress_record.h"
#include <QList>
#include <QString>

// The name as a quiz stores it (cleaned, then trimmed), so the name as typed on the setup
// screen finds the file its quizzes wrote.
QString progress_file_name(const QString &student_name);

// Adds the record as the file's last line, creating the file when it is missing. Raises
// Path/File access error when the file cannot be read or replaced, or is not a plain file
// of the working folder; the file then stays as it was.
void append_progress_record(const QString &student_name, const progress_record &record);

// Deletes the file; a missing file is not an error. Returns how many files it deleted.
int delete_progress_file(const QString &student_name);

struct progress_read {
    QList<progress_record> records; // in the order they finished
    int unreadable_lines = 0;       // torn, edited or hostile lines left out
    bool shortened = false;         // too large: only its newest part was read
    bool refused = false;           // there, but not read: unreadable, or not a plain file of the working folder
};
// The student's records; a missing file reads as no record.
progress_read read_progress(const QString &student_name);
// The records in the bytes of a file; `from_middle` when they start inside a line.
progress_read parse_progress(const QByteArray &bytes, bool from_middle = false);
