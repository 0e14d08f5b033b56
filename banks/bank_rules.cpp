/*
 * Checks parsed banks against the rules they are written by and collects every breach as a line of
 * text, rather than stopping at the first. bank_faults walks each bank's questions through
 * question_faults and a shared fingerprint map that catches repeats within and across banks. It
 * then runs totals_faults against the bank's row in totals_table, and length_cue_faults over the
 * figures length_cue_of gathers. Faults come out bank by bank: question faults and repeats in
 * question order, then totals, then length cues.
 */
#include "banks/bank_rules.h"
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// What each built-in bank holds besides its questions' own rules.
struct bank_totals {
    const char *test_id;
    // The exact number of categories the bank must have.
    int categories;
    // Categories that must hold no question; every other category needs at least 8.
    std::vector<int> empty_categories;
    // The exact number of questions that must carry a clue.
    int clues;
};

// A bank whose test_id is not listed here gets a single fault and no totals check.
const bank_totals totals_table[] = {
    {"48101", 24, {}, 1},
    {"48103", 25, {23, 24}, 0},
    {"48104", 25, {23, 24}, 0},
};

// Every listed bank must hold exactly this many questions, whatever its row.
constexpr int questions_per_bank = 335;

QString where(const bank_data &bank, size_t index)
{
    // Counts from 1: index 11 of bank 48101 gives "48101 question 12".
    return bank.test_id + QStringLiteral(" question ") + QString::number(index + 1);
}

// Texts are HTML fragments that may use only line breaks, preformatted blocks (command
// output whose columns are lined up with blanks) and escaped angle brackets; a bare "&"
// is fine, any other entity is not.
bool markup_allowed(QStringView text)
{
    // Only these three tags are allowed, matched case-sensitively from the "<".
    static const QStringView tags[] = {u"<br>", u"<pre>", u"</pre>"};
    const auto is_letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = text.mid(i);
        if (text[i] == u'<') {
            const auto tag = std::find_if(std::begin(tags), std::end(tags), [&](QStringView t) { return rest.startsWith(t); });
            if (tag == std::end(tags))
                return false;
            // Skips the rest of the tag, so its closing ">" is never taken for a bare one.
            i += tag->size() - 1;
        } else if (text[i] == u'>') {
            // A ">" outside a listed tag must be written "&gt;".
            return false;
        } else if (text[i] == u'&' && !rest.startsWith(u"&lt;") && !rest.startsWith(u"&gt;")) {
            // An "&" starts an entity only when a letter or "#" follows, then letters or digits,
            // then ";". So "&amp;" and "&#39;" are refused, while "a & b" and "&x " pass.
            qsizetype end = i + 1;
            if (end < text.size() && (is_letter(text[end]) || text[end] == u'#')) {
                ++end;
                while (end < text.size() && (is_letter(text[end]) || (text[end] >= u'0' && text[end] <= u'9')))
                    ++end;
                if (end < text.size() && text[end] == u';')
                    return false;
            }
        }
    }
    return true;
}

// The length of an answer as the student reads it.
int shown_length(QString text)
{
    // Markup counts as the page shows it: each "<br>" is one blank, the pre tags count nothing,
    // and each escaped bracket is one character, so "a&lt;b" counts 3.
    text.replace(QStringLiteral("<br>"), QStringLiteral(" ")).remove(QStringLiteral("<pre>")).remove(QStringLiteral("</pre>"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return static_cast<int>(text.size());
}

// The letters and digits of a text, in lower case: a question asked again in other words
// or punctuation has the same.
QString fingerprint(const QString &text)
{
    QString key;
    key.reserve(text.size());
    // Only ASCII letters and digits survive the lowering, so "What is OSPF?" and "what is ospf"
    // both give "whatisospf"; other letters are dropped.
    for (const QChar c : text.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key += c;
    return key;
}

void question_faults(const bank_data &bank, size_t index, QStringList &faults)
{
    const bank_question &q = bank.questions[index];
    const QString at = where(bank, index) + QStringLiteral(": ");
    // Counts of the lists as given; each kind's rules below are checked against them.
    const int answers = static_cast<int>(q.answers.size());
    const int correct = static_cast<int>(q.correct.size());
    if (q.kind == QLatin1String("single_answer")) {
        if (!(answers == 4 || answers == 5) || correct != 1)
            faults << at + QStringLiteral("a single-answer question has 4 or 5 answers, one correct");
    } else if (q.kind == QLatin1String("multi_answer")) {
        if (answers < 4 || answers > 6 || correct < 2 || correct > 3)
            faults << at + QStringLiteral("a multi-answer question has 4 to 6 answers, 2 or 3 correct");
    } else if (q.kind == QLatin1String("fill_in_the_blank")) {
        // A fill-in question lists every accepted answer, and "correct" must be exactly [1].
        if (answers < 1 || answers > 6 || q.correct != std::vector<int>{1})
            faults << at + QStringLiteral("a fill-in question has 1 to 6 accepted answers and \"correct\" [1]");
    } else {
        // Any other kind is a fault, and the checks below still run.
        faults << at + QStringLiteral("unknown kind \"%1\"").arg(q.kind);
    }
    // A set drops repeats, so [2, 2] has size 1 against a count of 2.
    if (QSet<int>(q.correct.begin(), q.correct.end()).size() != correct)
        faults << at + QStringLiteral("a correct answer listed twice");
    // Each number must name an answer that exists: with 4 answers, 5 is refused.
    for (int c : q.correct)
        if (c < 1 || c > answers)
            faults << at + QStringLiteral("correct answer %1 has no text").arg(c);
    for (const QString &answer : q.answers)
        if (answer.trimmed().isEmpty())
            faults << at + QStringLiteral("an empty answer");
    // Categories count from 1 to the bank's number of names, so 0, which parse_bank admits, is
    // refused here.
    if (q.category < 1 || q.category > bank.categories.size())
        faults << at + QStringLiteral("category %1 is not one of the bank's").arg(q.category);
    // Measured in UTF-16 units of the raw text, markup included.
    if (q.text.size() >= 400)
        faults << at + QStringLiteral("the question is 400 characters or longer");
    if (q.text.trimmed().isEmpty())
        faults << at + QStringLiteral("no question text");
    if (q.explanation.trimmed().isEmpty())
        faults << at + QStringLiteral("no explanation");
    if (q.reference.trimmed().isEmpty())
        faults << at + QStringLiteral("no reference");
    // These fields must stay empty in every question.
    if (!q.diagram.isEmpty() || !q.exhibit.isEmpty() || !q.tutor_id.isEmpty())
        faults << at + QStringLiteral("diagrams, exhibits and tutor videos are not used");
    // The clue is not among the texts checked for markup.
    QStringList texts{q.text, q.explanation, q.reference};
    texts += q.answers;
    for (const QString &text : texts)
        if (!markup_allowed(text))
            faults << at + QStringLiteral("markup in \"") + text + QLatin1Char('"');
    // Matched case-insensitively anywhere in an answer.
    for (const QString &answer : q.answers)
        if (answer.contains(QStringLiteral("all of the above"), Qt::CaseInsensitive)
            || answer.contains(QStringLiteral("none of the above"), Qt::CaseInsensitive))
            faults << at + QStringLiteral("\"all\" or \"none of the above\"");
}

void totals_faults(const bank_data &bank, QStringList &faults)
{
    const auto expected = std::find_if(std::begin(totals_table), std::end(totals_table),
                                       [&](const bank_totals &t) { return bank.test_id == QLatin1String(t.test_id); });
    const QString at = bank.test_id + QStringLiteral(": ");
    if (expected == std::end(totals_table)) {
        faults << at + QStringLiteral("not a test of this program");
        return;
    }
    // The same count for every bank, not taken from the bank's row.
    if (bank.questions.size() != questions_per_bank)
        faults << at + QStringLiteral("%1 questions, not %2").arg(bank.questions.size()).arg(questions_per_bank);
    if (bank.categories.size() != expected->categories)
        faults << at + QStringLiteral("%1 categories, not %2").arg(bank.categories.size()).arg(expected->categories);
    // Returns here so the shares below never divide by zero.
    if (bank.questions.empty())
        return;
    std::map<QString, int> kinds;
    std::map<int, int> per_category;
    int clues = 0;
    int scenario_length = 0;
    for (const bank_question &q : bank.questions) {
        // A question text over 150 characters counts as a scenario.
        scenario_length += q.text.size() > 150 ? 1 : 0;
        ++kinds[q.kind];
        ++per_category[q.category];
        clues += q.clue.isEmpty() ? 0 : 1;
    }
    // With 335 questions, the scenario floor of 0.18 needs at least 61 long texts.
    const double n = static_cast<double>(bank.questions.size());
    const std::pair<const char *, double> shares[] = {{"single_answer", 0.70}, {"multi_answer", 0.20}, {"fill_in_the_blank", 0.10}};
    // Each kind's share may be off by at most 0.03. With 335 questions a bank needs 225 to 244
    // single-answer questions, since 224/335 is about 0.669 and 245/335 about 0.731. Looking up a
    // kind that never occurs inserts it with 0, so a missing kind is a fault.
    for (const auto &[kind, share] : shares)
        if (std::abs(kinds[QLatin1String(kind)] / n - share) > 0.03)
            faults << at + QStringLiteral("%1 %2 questions, not about %3 %").arg(kinds[QLatin1String(kind)]).arg(QLatin1String(kind)).arg(share * 100);
    if (clues != expected->clues)
        faults << at + QStringLiteral("%1 questions with a clue, not %2").arg(clues).arg(expected->clues);
    // About a fifth are scenarios: a situation, output or configuration, then the question.
    if (scenario_length / n < 0.18)
        faults << at + QStringLiteral("only %1 questions over 150 characters").arg(scenario_length);
    // per_category[c] inserts 0 for an unused category, which then counts as holding none.
    for (int c = 1; c <= expected->categories; ++c) {
        // For 48103, categories 23 and 24 must be empty, and each of 1 to 22 and 25 needs at least
        // 8.
        const bool empty = std::find(expected->empty_categories.begin(), expected->empty_categories.end(), c) != expected->empty_categories.end();
        if (empty && per_category[c] != 0)
            faults << at + QStringLiteral("category %1 holds %2 questions, and should hold none").arg(c).arg(per_category[c]);
        if (!empty && per_category[c] < 8)
            faults << at + QStringLiteral("category %1 holds %2 questions, fewer than 8").arg(c).arg(per_category[c]);
    }
}

// How far an answer's length gives its key away, over a bank's choice questions.
struct length_cue {
    double single_longest = 0; // single-answer questions whose key is the strictly longest option
    double single_chance = 0;  // the same, expected when the key's place among the lengths is random
    double multi_longest = 0;  // correct options among the k longest of k-answer questions
    double multi_chance = 0;
    double percentile_sum = 0; // per keyed option: 0 the shortest option, 1 the longest, ties half
    // How many correct options were summed into percentile_sum; the divisor for its mean.
    int keyed_options = 0;
};

// For each well-formed choice question it adds both what was seen and what random placement of the
// keys would give, so length_cue_faults compares sums over the whole bank.
length_cue length_cue_of(const bank_data &bank)
{
    length_cue cue;
    for (const bank_question &q : bank.questions) {
        const int n = static_cast<int>(q.answers.size());
        const int k = static_cast<int>(q.correct.size());
        // Only a well-formed choice question has lengths to compare.
        if (q.kind == QLatin1String("fill_in_the_blank") || n < 2 || k < 1 || k > n
            || std::any_of(q.correct.begin(), q.correct.end(), [n](int c) { return c < 1 || c > n; }))
            continue;
        std::vector<int> lengths;
        for (const QString &answer : q.answers)
            lengths.push_back(shown_length(answer));
        for (int c : q.correct) {
            // Numbers count from 1 and indices from 0, so answer c is lengths[c - 1].
            const int own = lengths[c - 1];
            double below = -0.5; // the option itself ties with itself
            for (int length : lengths)
                below += length < own ? 1.0 : length == own ? 0.5 : 0.0;
            // n is at least 2 here, so n - 1 is never zero.
            cue.percentile_sum += below / (n - 1);
            ++cue.keyed_options;
        }
        std::vector<int> sorted = lengths;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        // cut is the k-th longest length.
        const int cut = sorted[k - 1];
        const auto longer = std::count_if(lengths.begin(), lengths.end(), [cut](int l) { return l > cut; });
        const auto at_cut = std::count(lengths.begin(), lengths.end(), cut);
        // Options tied at the cut share the places left among the k longest.
        const double tie_share = static_cast<double>(k - longer) / static_cast<double>(at_cut);
        double among_longest = 0;
        for (int c : q.correct)
            among_longest += lengths[c - 1] > cut ? 1.0 : lengths[c - 1] == cut ? tie_share : 0.0;
        if (q.kind == QLatin1String("single_answer")) {
            // With one key, among_longest is 1 only when the key is strictly the longest; a key
            // tied for longest with another counts 0.5, so here it counts nothing.
            cue.single_longest += among_longest == 1.0 ? 1 : 0;
            // 1/n is the chance that a key placed at random among n options of distinct lengths is
            // the longest.
            cue.single_chance += 1.0 / n;
        } else {
            cue.multi_longest += among_longest;
            // Each of k keys falls among the k longest with chance k/n, so k*k/n are expected: 2
            // keys among 5 options give 0.8.
            cue.multi_chance += static_cast<double>(k) * k / n;
        }
    }
    return cue;
}

void length_cue_faults(const bank_data &bank, QStringList &faults)
{
    const length_cue cue = length_cue_of(bank);
    const QString at = bank.test_id + QStringLiteral(": ");
    // More than 15% above chance is a fault. If 240 four-option questions expect 60 longest keys,
    // 70 fails and 69 passes.
    if (cue.single_longest > 1.15 * cue.single_chance)
        faults << at
                + QStringLiteral("the key is the longest option in %1 single-answer questions, by chance %2")
                      .arg(cue.single_longest)
                      .arg(cue.single_chance);
    if (cue.multi_longest > 1.15 * cue.multi_chance)
        faults << at
                + QStringLiteral("%1 correct options among the longest of multi-answer questions, by chance %2")
                      .arg(cue.multi_longest)
                      .arg(cue.multi_chance);
    // Random placement gives a mean near 0.5; above 0.55 the keys run long.
    if (cue.keyed_options > 0 && cue.percentile_sum / cue.keyed_options > 0.55)
        faults << at + QStringLiteral("the keyed options' mean length percentile is %1, above 0.55").arg(cue.percentile_sum / cue.keyed_options);
}

} // namespace

QStringList bank_faults(const std::vector<bank_data> &banks)
{
    QStringList faults;
    // Maps each fingerprint to where it first appeared. It spans every bank, so a repeat in a
    // later bank names the earlier question.
    std::map<QString, QString> seen;
    for (const bank_data &bank : banks) {
        for (size_t i = 0; i < bank.questions.size(); ++i) {
            question_faults(bank, i, faults);
            // emplace keeps the first entry; fresh is false when the fingerprint was already
            // there.
            const auto [it, fresh] = seen.emplace(fingerprint(bank.questions[i].text), where(bank, i));
            if (!fresh)
                faults << where(bank, i) + QStringLiteral(": repeats ") + it->second;
        }
        totals_faults(bank, faults);
        length_cue_faults(bank, faults);
    }
    return faults;
}
