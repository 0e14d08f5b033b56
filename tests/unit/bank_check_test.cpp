// Holds every question of the built-in banks to the rules the banks are written by.
#include "banks/bank_data.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

struct bank_totals {
    const char *test_id;
    int categories;
    std::vector<int> empty_categories;
    int clues;
};

const bank_totals totals[] = {
    {"48101", 24, {}, 1},
    {"48103", 25, {23, 24}, 0},
    {"48104", 25, {23, 24}, 0},
};

QString where(const bank_data &bank, size_t index)
{
    return bank.test_id + QStringLiteral(" question ") + QString::number(index + 1);
}

// Texts are HTML fragments that may use only line breaks, preformatted blocks (command
// output whose columns are lined up with blanks) and escaped angle brackets.
bool markup_allowed(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&[A-Za-z#][A-Za-z0-9]*;"));
    text.remove(QStringLiteral("<br>")).remove(QStringLiteral("<pre>")).remove(QStringLiteral("</pre>"));
    text.remove(QStringLiteral("&lt;")).remove(QStringLiteral("&gt;"));
    return !text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>')) && !text.contains(entity);
}

// The length of an answer as the student reads it.
int shown_length(QString text)
{
    text.replace(QStringLiteral("<br>"), QStringLiteral(" ")).remove(QStringLiteral("<pre>")).remove(QStringLiteral("</pre>"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return static_cast<int>(text.size());
}

// How far an answer's length gives its key away, over a bank's choice questions.
struct length_cue {
    double single_longest = 0;  // single-answer questions whose key is the strictly longest option
    double single_chance = 0;   // the same, expected when the key's place among the lengths is random
    double multi_longest = 0;   // correct options among the k longest of k-answer questions
    double multi_chance = 0;
    double percentile_sum = 0;  // per keyed option: 0 the shortest option, 1 the longest, ties half
    int keyed_options = 0;
};

length_cue length_cue_of(const bank_data &bank)
{
    length_cue cue;
    for (const bank_question &q : bank.questions) {
        if (q.kind == QLatin1String("fill_in_the_blank"))
            continue;
        std::vector<int> lengths;
        for (const QString &answer : q.answers)
            lengths.push_back(shown_length(answer));
        const int n = static_cast<int>(lengths.size());
        const int k = static_cast<int>(q.correct.size());
        for (int c : q.correct) {
            const int own = lengths[c - 1];
            double below = -0.5; // the option itself ties with itself
            for (int length : lengths)
                below += length < own ? 1.0 : length == own ? 0.5 : 0.0;
            cue.percentile_sum += below / (n - 1);
            ++cue.keyed_options;
        }
        std::vector<int> sorted = lengths;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        const int cut = sorted[k - 1];
        const auto longer = std::count_if(lengths.begin(), lengths.end(), [cut](int l) { return l > cut; });
        const auto at_cut = std::count(lengths.begin(), lengths.end(), cut);
        // Options tied at the cut share the places left among the k longest.
        const double tie_share = static_cast<double>(k - longer) / static_cast<double>(at_cut);
        double among_longest = 0;
        for (int c : q.correct)
            among_longest += lengths[c - 1] > cut ? 1.0 : lengths[c - 1] == cut ? tie_share : 0.0;
        if (q.kind == QLatin1String("single_answer")) {
            cue.single_longest += among_longest == 1.0 ? 1 : 0;
            cue.single_chance += 1.0 / n;
        } else {
            cue.multi_longest += among_longest;
            cue.multi_chance += static_cast<double>(k) * k / n;
        }
    }
    return cue;
}

QString fingerprint(const QString &text)
{
    QString key = text.toLower();
    key.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    return key;
}

} // namespace

TEST(bank_check, every_question_follows_the_rules)
{
    for (const QString &id : built_in_test_ids()) {
        const bank_data &bank = *find_bank(id);
        for (size_t i = 0; i < bank.questions.size(); ++i) {
            const bank_question &q = bank.questions[i];
            const std::string at = where(bank, i).toStdString();
            const int answers = static_cast<int>(q.answers.size());
            const int correct = static_cast<int>(q.correct.size());
            if (q.kind == QLatin1String("single_answer")) {
                EXPECT_TRUE(answers == 4 || answers == 5) << at;
                EXPECT_EQ(correct, 1) << at;
            } else if (q.kind == QLatin1String("multi_answer")) {
                EXPECT_TRUE(answers >= 4 && answers <= 6) << at;
                EXPECT_TRUE(correct == 2 || correct == 3) << at;
            } else if (q.kind == QLatin1String("fill_in_the_blank")) {
                EXPECT_TRUE(answers >= 1 && answers <= 6) << at;
                EXPECT_EQ(q.correct, std::vector<int>{1}) << at;
            } else {
                ADD_FAILURE() << at << ": unknown kind " << q.kind.toStdString();
            }
            QSet<int> distinct(q.correct.begin(), q.correct.end());
            EXPECT_EQ(distinct.size(), correct) << at << ": a correct answer listed twice";
            for (int c : q.correct)
                EXPECT_TRUE(c >= 1 && c <= answers) << at << ": correct answer " << c << " has no text";
            for (const QString &answer : q.answers)
                EXPECT_FALSE(answer.trimmed().isEmpty()) << at << ": an empty answer slot";
            EXPECT_TRUE(q.category >= 1 && q.category <= bank.categories.size()) << at;
            EXPECT_LT(q.text.size(), 400) << at;
            EXPECT_FALSE(q.text.trimmed().isEmpty()) << at;
            EXPECT_FALSE(q.explanation.trimmed().isEmpty()) << at;
            EXPECT_FALSE(q.reference.trimmed().isEmpty()) << at;
            EXPECT_TRUE(q.diagram.isEmpty() && q.exhibit.isEmpty() && q.tutor_id.isEmpty()) << at;
            QStringList texts{q.text, q.explanation, q.reference};
            texts += q.answers;
            for (const QString &text : texts)
                EXPECT_TRUE(markup_allowed(text)) << at << ": markup in " << text.toStdString();
            for (const QString &answer : q.answers) {
                const QString lower = answer.toLower();
                EXPECT_FALSE(lower.contains(QStringLiteral("all of the above")) || lower.contains(QStringLiteral("none of the above")))
                    << at;
            }
        }
    }
}

TEST(bank_check, no_question_repeats_within_or_across_banks)
{
    std::map<QString, QString> seen;
    for (const QString &id : built_in_test_ids()) {
        const bank_data &bank = *find_bank(id);
        for (size_t i = 0; i < bank.questions.size(); ++i) {
            const QString key = fingerprint(bank.questions[i].text);
            const auto [it, fresh] = seen.emplace(key, where(bank, i));
            EXPECT_TRUE(fresh) << where(bank, i).toStdString() << " repeats " << it->second.toStdString();
        }
    }
}

TEST(bank_check, totals_per_bank)
{
    for (const bank_totals &expected : totals) {
        const bank_data &bank = *find_bank(QString::fromLatin1(expected.test_id));
        const std::string id = expected.test_id;
        EXPECT_EQ(bank.questions.size(), 335u) << id;
        EXPECT_EQ(bank.categories.size(), expected.categories) << id;
        std::map<QString, int> kinds;
        std::map<int, int> per_category;
        int clues = 0;
        int scenario_length = 0;
        for (const bank_question &q : bank.questions) {
            scenario_length += q.text.size() > 150 ? 1 : 0;
            ++kinds[q.kind];
            ++per_category[q.category];
            clues += q.clue.isEmpty() ? 0 : 1;
        }
        const double n = static_cast<double>(bank.questions.size());
        EXPECT_NEAR(kinds[QStringLiteral("single_answer")] / n, 0.70, 0.03) << id;
        EXPECT_NEAR(kinds[QStringLiteral("multi_answer")] / n, 0.20, 0.03) << id;
        EXPECT_NEAR(kinds[QStringLiteral("fill_in_the_blank")] / n, 0.10, 0.03) << id;
        EXPECT_EQ(clues, expected.clues) << id;
        // About a fifth are scenarios: a situation, output or configuration, then the question.
        EXPECT_GE(scenario_length / n, 0.18) << id << ": questions over 150 characters";
        for (int c = 1; c <= expected.categories; ++c) {
            const bool empty = std::find(expected.empty_categories.begin(), expected.empty_categories.end(), c)
                != expected.empty_categories.end();
            if (empty)
                EXPECT_EQ(per_category[c], 0) << id << " category " << c;
            else
                EXPECT_GE(per_category[c], 8) << id << " category " << c;
        }
    }
}

TEST(bank_check, the_longest_answer_does_not_give_the_key_away)
{
    for (const QString &id : built_in_test_ids()) {
        const length_cue cue = length_cue_of(*find_bank(id));
        const std::string at = id.toStdString();
        EXPECT_LE(cue.single_longest, 1.15 * cue.single_chance)
            << at << ": the key is the longest option in " << cue.single_longest << " single-answer questions, by chance "
            << cue.single_chance;
        EXPECT_LE(cue.multi_longest, 1.15 * cue.multi_chance)
            << at << ": " << cue.multi_longest << " correct options among the longest of multi-answer questions, by chance "
            << cue.multi_chance;
        EXPECT_LE(cue.percentile_sum / cue.keyed_options, 0.55) << at << ": mean length percentile of the keyed options";
    }
}
