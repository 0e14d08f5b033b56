#pragma once
// What the progress window shows, worked out from the records: the score trend per quiz
// kind, each category's recent standing, the figures, and the categories to practise.
#include "progress/progress_record.h"
#include <QList>
#include <QString>
#include <QStringList>

struct trend_point {
    QDateTime when;
    int score = 0;
    bool operator==(const trend_point &) const = default;
};
struct kind_trend {
    quiz_kind kind;
    QList<trend_point> points; // in the order the quizzes finished
};
// One series per kind that has a quiz, kinds in the order of all_quiz_kinds.
QList<kind_trend> score_trend(const QList<progress_record> &records);

// How many of the latest quizzes that asked a category make its standing.
constexpr int standing_window = 10;

struct category_standing {
    QString name;
    int right = 0;
    int asked = 0;
    int percent = 0; // floored, as the program shows percentages
};
// Each category of the bank that a quiz asked: its right answers over the last
// standing_window quizzes that asked it; weakest first (the lower share right; at the same
// share, the one asked more often). Names match without regard to case or outer blanks and
// show as the bank writes them; a name the bank does not have is left out.
QList<category_standing> category_standings(const QList<progress_record> &records, const QStringList &bank_categories);

struct progress_figures {
    int quizzes = 0;
    int answered = 0;
    int best_score = 0;
    int last_score = 0;
    int never_asked = 0; // questions of the bank no quiz has asked yet
};
progress_figures figures_of(const QList<progress_record> &records, int bank_question_count);

// A category's standing means something once this many of its questions were asked.
constexpr int practice_minimum_asked = 5;
constexpr int practice_category_count = 3;
// The weakest categories, up to three, that were asked at least practice_minimum_asked times.
QStringList weakest_categories(const QList<category_standing> &standings);

// The names of the loaded bank's categories that hold a question.
QStringList categories_with_questions();
