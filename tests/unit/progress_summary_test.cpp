// What the progress window shows, worked out from records: the trend per quiz kind, the
// categories weakest first over their last ten quizzes, the figures, the categories to
// practise.
#include "progress/progress_summary.h"
#include <gtest/gtest.h>

namespace {

// Carries only what the summary functions read; the record's asked and right are left at their
// defaults.
struct quiz_row {
    int day;
    quiz_kind kind;
    int score;
    QList<category_result> categories;
    QList<int> answered = {};
};

QDateTime day_at(int day)
{
    // Days count from a fixed start at noon UTC, so day 0 is valid and a day may run past the end
    // of a month.
    return QDateTime(QDate(2026, 1, 1).addDays(day), QTime(12, 0), Qt::UTC);
}

QList<progress_record> records_of(const QList<quiz_row> &rows)
{
    // The records keep the order of the rows.
    QList<progress_record> records;
    for (const quiz_row &row : rows) {
        progress_record record;
        record.finished = day_at(row.day);
        record.kind = row.kind;
        record.score = row.score;
        record.categories = row.categories;
        record.answered = row.answered;
        records << record;
    }
    return records;
}

category_result asked(const char *name, int right, int of)
{
    return {QString::fromLatin1(name), right, of};
}

TEST(progress_summary, trend_has_one_series_per_kind_in_the_kinds_order)
{
    // Series follow the order of the kinds, not the order of first appearance. Retake comes first
    // in the records but last in the trend, and within a series the points keep record order. A
    // kind with no record gives no series, so there are three series here and none for an empty
    // list.
    const QList<progress_record> records = records_of({{1, quiz_kind::retake, 100, {}},
                                                       {2, quiz_kind::quiz_b, 40, {}},
                                                       {3, quiz_kind::retake, 90, {}},
                                                       {4, quiz_kind::quiz_b, 55, {}},
                                                       {5, quiz_kind::quiz_a, 70, {}}});
    const QList<kind_trend> trend = score_trend(records);
    ASSERT_EQ(trend.size(), 3);
    EXPECT_EQ(trend[0].kind, quiz_kind::quiz_a);
    EXPECT_EQ(trend[0].points, (QList<trend_point>{{day_at(5), 70}}));
    EXPECT_EQ(trend[1].kind, quiz_kind::quiz_b);
    EXPECT_EQ(trend[1].points, (QList<trend_point>{{day_at(2), 40}, {day_at(4), 55}}));
    EXPECT_EQ(trend[2].kind, quiz_kind::retake);
    EXPECT_EQ(trend[2].points, (QList<trend_point>{{day_at(1), 100}, {day_at(3), 90}}));
    EXPECT_TRUE(score_trend({}).isEmpty());
}

TEST(progress_summary, categories_stand_by_their_last_ten_quizzes_weakest_first)
{
    // The percent is right * 100 / asked, floored: 1 of 3 is 33, 2 of 3 is 66, and 1 + 4 right of
    // 4 + 4 asked is 5 of 8, or 62. Shares sort ascending, and equal shares put the more asked
    // first: 3 of 6, then 2 of 4, then 1 of 2. Names match the bank ignoring case and surrounding
    // spaces and come back as the bank spells them. A name not in the bank, and a bank category no
    // quiz asked, is absent. A name listed twice in one quiz counts by its first listing.
    const QStringList bank{QStringLiteral("Booting"), QStringLiteral("Logging"), QStringLiteral("Shell Scripting"),
                           QStringLiteral("Networking")};
    const struct {
        const char *name;
        QList<quiz_row> rows;
        QList<category_standing> expected; // name, right, asked, percent
    } cases[] = {
        {"weakest_share_first_and_floored", {{1, quiz_kind::quiz_a, 0, {asked("Booting", 2, 3), asked("Logging", 1, 3), asked("Networking", 3, 3)}}},
         {{QStringLiteral("Logging"), 1, 3, 33}, {QStringLiteral("Booting"), 2, 3, 66}, {QStringLiteral("Networking"), 3, 3, 100}}},
        {"sums_over_quizzes", {{1, quiz_kind::quiz_a, 0, {asked("Booting", 1, 4)}}, {2, quiz_kind::quiz_b, 0, {asked("Booting", 4, 4)}}},
         {{QStringLiteral("Booting"), 5, 8, 62}}},
        {"same_share_the_more_asked_first", {{1, quiz_kind::quiz_a, 0, {asked("Booting", 1, 2), asked("Logging", 3, 6), asked("Networking", 2, 4)}}},
         {{QStringLiteral("Logging"), 3, 6, 50}, {QStringLiteral("Networking"), 2, 4, 50}, {QStringLiteral("Booting"), 1, 2, 50}}},
        {"names_as_the_bank_writes_them", {{1, quiz_kind::quiz_a, 0, {asked(" shell SCRIPTING ", 1, 2)}}, {2, quiz_kind::quiz_a, 0, {asked("Shell Scripting", 1, 2)}}},
         {{QStringLiteral("Shell Scripting"), 2, 4, 50}}},
        {"a_name_the_bank_lacks_is_left_out", {{1, quiz_kind::quiz_a, 0, {asked("Old Category", 0, 9), asked("Logging", 1, 1)}}},
         {{QStringLiteral("Logging"), 1, 1, 100}}},
        {"listed_twice_in_one_quiz_counts_once", {{1, quiz_kind::quiz_a, 0, {asked("Logging", 1, 2), asked("logging", 0, 50)}}},
         {{QStringLiteral("Logging"), 1, 2, 50}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<category_standing> standings = category_standings(records_of(c.rows), bank);
        ASSERT_EQ(standings.size(), c.expected.size());
        for (qsizetype i = 0; i < standings.size(); ++i) {
            // Compared as std::string so that gtest prints both names on a mismatch.
            EXPECT_EQ(standings[i].name.toStdString(), c.expected[i].name.toStdString()) << i;
            EXPECT_EQ(standings[i].right, c.expected[i].right) << i;
            EXPECT_EQ(standings[i].asked, c.expected[i].asked) << i;
            EXPECT_EQ(standings[i].percent, c.expected[i].percent) << i;
        }
    }
}

TEST(progress_summary, the_window_is_the_last_ten_quizzes_that_asked_the_category)
{
    // Booting: an old quiz of 0 of 20, then ten of 1 of 1, with quizzes between that asked
    // only Logging; the old one falls out of Booting's window but Logging's stays whole.
    QList<quiz_row> rows{{0, quiz_kind::quiz_a, 0, {asked("Booting", 0, 20), asked("Logging", 0, 4)}}};
    // Odd days ask Booting 1 of 1 and even days ask Networking 1 of 2, ten of each after the day-0
    // quiz. Eleven quizzes asked Booting; its last ten give 10 of 10, and the day-0 result of 0 of
    // 20 drops out. Logging, asked only on day 0, keeps 0 of 4, and Networking has 10 of 20.
    // Weakest first, that is Logging at 0%, Networking at 50% and Booting at 100%.
    for (int day = 1; day <= 10; ++day) {
        rows << quiz_row{day * 2 - 1, quiz_kind::quiz_b, 0, {asked("Booting", 1, 1)}};
        rows << quiz_row{day * 2, quiz_kind::quiz_c, 0, {asked("Networking", 1, 2)}};
    }
    const QList<category_standing> standings =
        category_standings(records_of(rows), {QStringLiteral("Booting"), QStringLiteral("Logging"), QStringLiteral("Networking")});
    ASSERT_EQ(standings.size(), 3);
    EXPECT_EQ(standings[0].name.toStdString(), "Logging");
    EXPECT_EQ(standings[0].asked, 4);
    EXPECT_EQ(standings[1].name.toStdString(), "Networking");
    EXPECT_EQ(standings[1].asked, 20);
    EXPECT_EQ(standings[2].name.toStdString(), "Booting");
    EXPECT_EQ(standings[2].right, 10);
    EXPECT_EQ(standings[2].asked, 10);

    // Once every category of the bank has its ten, older quizzes are not read; the figures
    // stay the same.
    const QList<category_standing> full = category_standings(records_of(rows), {QStringLiteral("Networking"), QStringLiteral("Booting")});
    ASSERT_EQ(full.size(), 2);
    EXPECT_EQ(full[0].asked, 20);
    EXPECT_EQ(full[0].right, 10);
    EXPECT_EQ(full[1].asked, 10);
    EXPECT_EQ(full[1].right, 10);
}

TEST(progress_summary, figures_count_quizzes_answers_scores_and_questions_never_asked)
{
    const QList<progress_record> records = records_of({{1, quiz_kind::quiz_a, 40, {}, {1, 5, 9}},
                                                       {2, quiz_kind::retake, 100, {}, {5}},
                                                       {3, quiz_kind::quiz_b, 70, {}, {2, 6, 400}}});
    // quizzes is the record count. answered adds every entry, 3 + 1 + 3 = 7, counting question 5
    // twice and including 400. best is the highest score and last is the score of the last record.
    // never_asked is the bank size of 20 less the distinct answered numbers from 1 to 20.
    const progress_figures figures = figures_of(records, 20);
    EXPECT_EQ(figures.quizzes, 3);
    EXPECT_EQ(figures.answered, 7);
    EXPECT_EQ(figures.best_score, 100);
    EXPECT_EQ(figures.last_score, 70);
    EXPECT_EQ(figures.never_asked, 15); // 1, 5, 9, 2, 6 asked; 400 is not a question of this bank

    // With no records, every question of the bank counts as never asked.
    const progress_figures none = figures_of({}, 20);
    EXPECT_EQ(none.quizzes, 0);
    EXPECT_EQ(none.never_asked, 20);
}

TEST(progress_summary, practice_takes_the_three_weakest_asked_often_enough)
{
    // Only the name and asked count matter here; every percent is 0, so the list order stands for
    // weakest first.
    const auto standing = [](const char *name, int asked_count) { return category_standing{QString::fromLatin1(name), 0, asked_count, 0}; };
    // Categories asked fewer than five times are skipped, and the first three left are taken.
    // Rare, with 4, is skipped; A, with 5, is kept; D comes too late. Fewer than three qualifying
    // give fewer names, and none give an empty list.
    EXPECT_EQ(weakest_categories({standing("Rare", 4), standing("A", 5), standing("B", 9), standing("C", 30), standing("D", 6)}),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(weakest_categories({standing("Rare", 4), standing("A", 5)}), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(weakest_categories({standing("Rare", 4)}).isEmpty());
}

} // namespace
