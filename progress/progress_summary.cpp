/*
 * Derives what the progress window shows from a list of records: a score series per quiz kind, the
 * recent standing of each bank category, the summary figures and the categories to practise. The
 * window feeds categories_with_questions into category_standings, and its result into
 * weakest_categories. Category names are compared through name_key, so case and outer blanks never
 * split one category into two.
 */
#include "progress/progress_summary.h"
#include "banks/records.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
QString name_key(const QString &name)
{
    return name.trimmed().toLower();
}
} // namespace

QList<kind_trend> score_trend(const QList<progress_record> &records)
{
    QList<kind_trend> trend;
    // The outer loop over kinds fixes the series order; within a kind, points keep the records'
    // order, and a kind without a record gives no series.
    for (quiz_kind kind : all_quiz_kinds) {
        kind_trend series{kind, {}};
        for (const progress_record &record : records)
            if (record.kind == kind)
                series.points << trend_point{record.finished, record.score};
        if (!series.points.isEmpty())
            trend << series;
    }
    return trend;
}

QList<category_standing> category_standings(const QList<progress_record> &records, const QStringList &bank_categories)
{
    // Keyed by name_key and holding the bank's own spelling; when two bank names share a key, the
    // later spelling is kept.
    QHash<QString, QString> in_bank;
    for (const QString &name : bank_categories)
        in_bank.insert(name_key(name), name);
    QList<category_standing> standings;
    QHash<QString, qsizetype> index;
    QHash<QString, int> quizzes_counted;
    int full = 0; // categories whose window is complete: older quizzes change nothing
    // Walks from the newest record back, so the first standing_window quizzes met per category are
    // its latest; it stops once every bank category has a full window. E.g. a category asked in
    // each of the 12 latest quizzes sums only the 10 newest.
    for (auto record = records.crbegin(); record != records.crend() && full < in_bank.size(); ++record) {
        // A category listed twice in one record counts once for that quiz.
        QSet<QString> seen;
        for (const category_result &category : record->categories) {
            const QString key = name_key(category.name);
            // Skipped: a name the bank lacks, a repeat within this record, or a category whose
            // window is already full.
            if (!in_bank.contains(key) || seen.contains(key) || quizzes_counted.value(key) >= standing_window)
                continue;
            seen.insert(key);
            if (++quizzes_counted[key] == standing_window)
                ++full;
            if (!index.contains(key)) {
                index.insert(key, standings.size());
                // Standings are created in the order first met, most recently asked first, which
                // the stable sort keeps among exact ties.
                standings << category_standing{in_bank.value(key), 0, 0, 0};
            }
            category_standing &standing = standings[index.value(key)];
            standing.right += category.right;
            standing.asked += category.asked;
        }
    }
    for (category_standing &standing : standings)
        standing.percent = static_cast<int>(std::floor(static_cast<double>(standing.right) / standing.asked * 100));
    std::stable_sort(standings.begin(), standings.end(), [](const category_standing &a, const category_standing &b) {
        // Cross-multiplied in 64 bits instead of dividing, so equal shares compare exactly equal;
        // e.g. 3 of 5 against 6 of 10 gives 30 on both sides, and the one asked 10 times sorts
        // first.
        const qint64 left = static_cast<qint64>(a.right) * b.asked, right = static_cast<qint64>(b.right) * a.asked;
        if (left != right)
            return left < right;
        return a.asked > b.asked;
    });
    return standings;
}

progress_figures figures_of(const QList<progress_record> &records, int bank_question_count)
{
    progress_figures figures;
    QSet<int> asked;
    for (const progress_record &record : records) {
        ++figures.quizzes;
        figures.answered += static_cast<int>(record.answered.size());
        figures.best_score = std::max(figures.best_score, record.score);
        for (int n : record.answered)
            if (n <= bank_question_count)
                asked.insert(n);
    }
    if (!records.isEmpty())
        figures.last_score = records.last().score;
    figures.never_asked = std::max(0, bank_question_count - static_cast<int>(asked.size()));
    return figures;
}

QStringList weakest_categories(const QList<category_standing> &standings)
{
    QStringList picked;
    for (const category_standing &standing : standings)
        if (standing.asked >= practice_minimum_asked && picked.size() < practice_category_count)
            picked << standing.name;
    return picked;
}

QStringList categories_with_questions()
{
    QSet<int> used;
    // Category 0 counts as category 1 here too, matching how finished_quiz_record tallies a
    // question.
    for (int q = 1; q <= test_descriptor.question_count && q <= 1000; ++q)
        used.insert(question_table[q].category == 0 ? 1 : question_table[q].category);
    QStringList names;
    // The set of used categories is built first but read only when the bank has categories.
    if (category_table.has_categories == vb_false)
        return names;
    for (int c = 1; c <= std::min(category_table.count, 150); ++c)
        if (used.contains(c) && !category_table.name[c].trimmed().isEmpty())
            names << category_table.name[c];
    return names;
}
