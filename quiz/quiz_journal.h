#pragma once
// The journal of the quiz in progress, from which a quiz that was cut short (a crash, the
// program killed, the session ended) is taken up where it stopped. It lives in
// "<test id>.<student>.quiz" in the working folder, is replaced whole at every change that
// matters, and holds what rebuilds the quiz exactly and nothing the bank gives again: the
// order and choice, the options in force, the position, every captured answer and grading,
// the running score and the time used. A journal that is torn, hostile or made for another
// release of the bank is set aside as "<name>.bad" and never trusted.
#include "banks/globals.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

// A question's state where it is not as the quiz's building left it.
struct journal_question {
    int result = 0;
    std::array<int, 6> chosen{};
    QString typed_answer;
    int seen = 0;
    // The bank's answer shown at each place (1 to 6): the order its first showing drew.
    std::array<int, 6> answer_order{1, 2, 3, 4, 5, 6};
    QString given_answer;
    bool operator==(const journal_question &) const = default;
};

struct quiz_journal {
    // The bank it was made for.
    QString test_id;
    QString release;
    int question_count = 0;
    QString student_name;
    // What the quiz's building decided.
    int quiz_choice = 0;
    int quiz_start = 0;
    int quiz_step = 0;
    int quiz_length = 0;
    std::vector<int> ask_order;          // from position 1 to the last one set
    std::map<int, QString> last_results; // the entries other than "0"
    int only_wrong_requested = 0;
    int retake_wrong = 0;
    int category_quiz = 0;
    std::vector<int> selected_categories;
    option_globals options;
    int embed_player = 0;
    // Where it stands.
    int position = 0; // the position on show
    int right_count = 0;
    int answer_verdict = 0;
    std::vector<int> cat_total; // categories from 1 to the last counted
    std::vector<int> cat_right;
    std::map<int, journal_question> questions;
    // The positions marked for review, and those whose answer awaits its grading.
    std::vector<int> marked_positions;
    std::vector<int> ungraded_positions;
    qint64 seconds_used = 0;
    bool operator==(const quiz_journal &) const = default;
};

// test ID + "." + the name as a quiz start stores it + ".quiz"; any other name is cleaned
// first, so that it names no other folder.
QString journal_file_name(const QString &student_name);

// The quiz in progress, its time used counted to now. Raises Type mismatch when a
// question's answers are no order of the bank's.
quiz_journal capture_quiz_journal();
// Puts the journal's quiz in place over a fresh question table (reload_question_table),
// before its position, as a quiz's building leaves a quiz before its first one; its timer
// goes on from the time used.
void restore_quiz_journal(const quiz_journal &journal);

// One JSON line, ended by CR LF.
QByteArray journal_text(const quiz_journal &journal);
// The journal the text holds; none when anything in it is missing, of the wrong type, out
// of its range or inconsistent.
std::optional<quiz_journal> parse_quiz_journal(const QByteArray &text);
// Whether it was made for the bank loaded now and every position names a question of it.
bool journal_fits_bank(const quiz_journal &journal);

// The journal of an unfinished quiz that can be taken up, of the student a quiz started
// with this name would be for; a journal that cannot be trusted, or fits the bank no more,
// is set aside with one line in the error log.
std::optional<quiz_journal> find_quiz_journal(const QString &typed_name);
// "You have an unfinished Quiz A: question 7 of 10, 12 minutes left. Resume it?"
QString resume_question(const quiz_journal &journal);

// Replaces the journal of the quiz in progress. A journal that cannot be written is
// logged once per quiz, and the quiz goes on.
void save_quiz_journal();
// Removes the journal of the quiz's student (the quiz has ended, or is given up).
void remove_quiz_journal(const QString &student_name);
