#pragma once
// The student's score history: an HTML page per student and test, a header line and
// one line per finished quiz, newest first.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The first line of a new history: the student's name as given (untrimmed), the test.
QString history_header(const QString &student_name, const QString &test_name);

// "<p><b> Quiz A - Results:</b><br>" for quizzes A to D; "All Questions" and
// "Final Exam" for choices 5 and 6.
QString quiz_label(int quiz_choice);

struct history_result {
    int quiz_choice = 0;
    int right = 0;
    int total = 0;
    QDateTime finished;
    // The category breakdown's score texts and names; empty without categories.
    QStringList module_scores;
    QStringList module_names;
};
// The entry line of one quiz; raises as percentage() does for a quiz of no questions.
QString history_entry(const history_result &result);

// The history with the entry put right after its first line (the header); an empty
// history becomes the header and the entry. Every other line keeps its bytes.
QByteArray history_with_entry(QByteArray old, const QString &header, const QString &entry);

// Puts the entry right after the header of the history file, creating the file with
// the header when it is missing. The previous history is kept in the work file
// "temp.hist", and the history is replaced in one step, so a failed write leaves it as
// it was. Raises Path/File access error when the history cannot be read or replaced.
void add_history_entry(const QString &file_name, const QString &header, const QString &entry);
