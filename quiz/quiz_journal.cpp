/*
 * Saves an unfinished quiz as a JSON journal and resumes it later. capture_quiz_journal copies the
 * quiz, category and question-table state into a quiz_journal. It keeps a question only where that
 * question differs from how the quiz's building leaves it, and journal_text writes the result as
 * one compact JSON line ending in CRLF. On reading, parse_quiz_journal checks every value for type
 * and range through reader, and journal_fits_bank checks the journal against the loaded bank.
 * restore_quiz_journal then writes the journal back over the globals, and it expects
 * question_table to hold the bank's answer order, as a freshly built table does. find_quiz_journal
 * runs the reading path and sets a bad file aside, and save_quiz_journal logs only the first write
 * failure until the flag is cleared.
 */
#include "quiz/quiz_journal.h"
#include "quiz/selection.h"
#include "quiz/student_files.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/error_log.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

// Parsing rejects any other format value, so a journal written in another layout is never read as
// this one.
const QString format_name = QStringLiteral("vexo-quiz 1");
// A journal of 1000 questions with long typed answers stays far below this.
constexpr qint64 largest_journal = 1024 * 1024;
// A text of the journal (an answer as typed, the bank's release ...): the page's answer box
// sets no limit, and a typed answer this long still leaves the journal far below its cap.
constexpr int longest_text = 64 * 1024;
// The error number logged when a journal is set aside.
constexpr int invalid_file_format = 321;
constexpr log_context journal_read{"find_quiz_journal()", "quiz journal"};
constexpr log_context journal_write{"save_quiz_journal()", "quiz journal"};

using option_field = int option_globals::*;
// Pairs a JSON key with a member pointer, so journal_text and parse_quiz_journal walk the same
// list and an option added to option_fields is both written and read.
struct named_option {
    const char *key;
    option_field field;
};
constexpr named_option option_fields[] = {
    {"show_answer_when_right", &option_globals::show_answer_when_right},
    {"show_answer_when_wrong", &option_globals::show_answer_when_wrong},
    {"randomize_questions", &option_globals::randomize_questions},
    {"randomize_answers", &option_globals::randomize_answers},
    {"show_answer_count", &option_globals::show_answer_count},
    {"back_button", &option_globals::back_button},
    {"live_scoring", &option_globals::live_scoring},
    {"timed_quiz", &option_globals::timed_quiz},
    {"time_limit_minutes", &option_globals::time_limit_minutes},
    {"use_radio_buttons", &option_globals::use_radio_buttons},
};

// The bank's answers of a question as a fresh question table holds them.
struct bank_answers {
    // Index 0 to 5 holds answers 1 to 6.
    std::array<QString, 6> text;
    std::array<int, 6> correct{};
};

// A number outside the bank returns empty answers with no correct flags.
bank_answers answers_in_bank(const bank_table &bank, int number)
{
    bank_answers answers;
    if (number < 1 || number > static_cast<int>(bank.questions.size()))
        return answers;
    const question_row &row = bank.questions[static_cast<size_t>(number - 1)];
    for (int i = 0; i < row.answer_count; ++i)
        answers.text[static_cast<size_t>(i)] = row.answers[static_cast<size_t>(i)].toString();
    for (int i = 0; i < row.correct_count; ++i)
        answers.correct[static_cast<size_t>(row.correct[static_cast<size_t>(i)] - 1)] = 1;
    return answers;
}

// Which of the bank's answers each place of the slot shows; answers alike are told apart
// by their places, which makes no difference to what is shown or graded.
std::array<int, 6> answer_order_of(const question_record &slot, const bank_answers &bank)
{
    // A 0 left in order means no bank answer matched that place yet.
    std::array<int, 6> order{};
    std::array<bool, 6> taken{};
    // A match needs the same text and the same correct flag. taken keeps two equal answers from
    // both mapping to one bank answer. For bank A, B, C and slot C, A, B the order is 3, 1, 2.
    for (int k = 1; k <= 6; ++k) {
        for (int j = 0; j < 6; ++j) {
            if (!taken[static_cast<size_t>(j)] && bank.text[static_cast<size_t>(j)] == slot.answer[k]
                && bank.correct[static_cast<size_t>(j)] == slot.correct[k]) {
                taken[static_cast<size_t>(j)] = true;
                order[static_cast<size_t>(k - 1)] = j + 1;
                break;
            }
        }
        // A place that no bank answer matches raises err_type_mismatch.
        if (order[static_cast<size_t>(k - 1)] == 0)
            raise_error(err_type_mismatch);
    }
    return order;
}

qint64 seconds_since_start()
{
    const qint64 started = quiz.quiz_started_at.toSecsSinceEpoch();
    // A start at or before the epoch counts as no time used, and a clock set back gives 0 rather
    // than a negative count.
    return started > 0 ? std::max<qint64>(now().toSecsSinceEpoch() - started, 0) : 0;
}

// Every category count from 1 up to the last that is not 0.
std::vector<int> counted(const one_based<int, 150> &counts)
{
    // Only the trailing zeros are dropped: counts 3, 0, 5 and then zeros give {3, 0, 5}. Inner
    // zeros stay, so index + 1 is still the category number on restore.
    int last = 0;
    for (int c = 1; c <= 150; ++c)
        if (counts[c] != 0)
            last = c;
    std::vector<int> values;
    for (int c = 1; c <= last; ++c)
        values.push_back(counts[c]);
    return values;
}

// Each value is widened to qint64 before it goes into the JSON array.
QJsonArray json_array(const auto &values)
{
    QJsonArray array;
    for (const auto value : values)
        array.append(static_cast<qint64>(value));
    return array;
}

// Reading: every value checked for its type and range; a wrong one spoils the journal.
struct reader {
    // Once false, the flag stays false. Each method still returns a value, so parsing goes on and
    // the whole journal is rejected at the end.
    bool ok = true;

    int whole(const QJsonValue &value, int least, int most)
    {
        return static_cast<int>(long_whole(value, least, most));
    }
    qint64 long_whole(const QJsonValue &value, qint64 least, qint64 most)
    {
        // A non-number reads as 0 here, but isDouble rejects it anyway. Both 2.5 (not whole) and
        // the string "3" fail the check.
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::trunc(number) || number < static_cast<double>(least) || number > static_cast<double>(most)) {
            ok = false;
            return 0;
        }
        return static_cast<qint64>(number);
    }
    // A results-file value other than "0": a whole number of the 16-bit range, in plain digits.
    QString marked_result(const QJsonValue &value)
    {
        bool is_number = false;
        // The round trip through QString::number rejects forms such as "05" or "+5" that toInt
        // accepts. "0" is rejected because capture never stores it.
        const int number = value.toString().toInt(&is_number);
        if (!value.isString() || !is_number || value.toString() != QString::number(number) || number == 0 || number < -32768
            || number > 32767)
            ok = false;
        return value.toString();
    }
    QString text(const QJsonValue &value)
    {
        // The length is counted in QChars against longest_text.
        if (!value.isString() || value.toString().size() > longest_text) {
            ok = false;
            return {};
        }
        return value.toString();
    }
    std::vector<int> wholes(const QJsonValue &value, int least, int most, size_t longest)
    {
        std::vector<int> values;
        // The array's length is checked before any item is read, and each item is then checked by
        // whole.
        if (!value.isArray() || static_cast<size_t>(value.toArray().size()) > longest) {
            ok = false;
            return values;
        }
        for (const QJsonValue &item : value.toArray())
            values.push_back(whole(item, least, most));
        return values;
    }
    template <size_t N>
    std::array<int, N> fixed(const QJsonValue &value, int least, int most)
    {
        std::array<int, N> values{};
        const std::vector<int> read = wholes(value, least, most, N);
        // Exactly N items are required; too many are already caught by wholes' limit.
        if (read.size() != N)
            ok = false;
        else
            std::copy(read.begin(), read.end(), values.begin());
        return values;
    }
    // The object's members keyed by question number 1 to 1000.
    std::vector<std::pair<int, QJsonValue>> numbered(const QJsonValue &value)
    {
        std::vector<std::pair<int, QJsonValue>> members;
        // More than 1000 members are rejected. Keys must be plain decimal from 1 to 1000, so "07"
        // or "1e2" sets ok false and the member is dropped.
        if (!value.isObject() || value.toObject().size() > 1000) {
            ok = false;
            return members;
        }
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool is_number = false;
            const int number = it.key().toInt(&is_number);
            if (!is_number || number < 1 || number > 1000 || it.key() != QString::number(number))
                ok = false;
            else
                members.emplace_back(number, it.value());
        }
        return members;
    }
};

// The questions a quiz's building marks as in the quiz (result 3), as mark_questions_in_quiz
// does, within the table.
int marked_in_quiz(int step, int length)
{
    // The product is taken in 64 bits and capped at 1000. Step 3 with length 400 gives 1200, which
    // is capped to 1000, and questions 1 to that count get result 3.
    return static_cast<int>(std::min<qint64>(static_cast<qint64>(step) * length, 1000));
}

bool is_permutation_of_places(const std::array<int, 6> &order)
{
    // Sorting yields 1 to 6 only when each place appears once: {2,1,3,4,5,6} passes, {1,1,3,4,5,6}
    // fails.
    std::array<int, 6> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::array<int, 6>{1, 2, 3, 4, 5, 6};
}

// Only blanks, digits and A to Z, as a quiz start stores a name: it names no other folder.
bool is_stored_name(const QString &name)
{
    // Lowercase letters and punctuation fail, as does a name longer than student_name_limit.
    return !name.isEmpty() && name.size() <= student_name_limit
        && std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); });
}

QString quiz_name(int choice)
{
    if (choice == 5)
        return QStringLiteral("quiz of all questions");
    if (choice == 6)
        return QStringLiteral("Final Exam");
    // Choices 1 to 4 are named by their quiz letter.
    return QStringLiteral("Quiz ") + quiz_letter(choice);
}

} // namespace

QString journal_file_name(const QString &student_name)
{
    // A name already in stored form is used as it is; any other name is cleaned first. The file is
    // named test_id, then a dot, the name and .quiz.
    const QString name = is_stored_name(student_name) ? student_name : cleaned_student_name(student_name);
    return test_descriptor.test_id + QLatin1Char('.') + name + QStringLiteral(".quiz");
}

quiz_journal capture_quiz_journal()
{
    quiz_journal j;
    j.test_id = test_descriptor.test_id;
    j.release = test_descriptor.release;
    j.question_count = test_descriptor.question_count;
    j.student_name = quiz.student_name;
    j.quiz_choice = quiz.quiz_choice;
    j.quiz_start = quiz.quiz_start;
    j.quiz_step = quiz.quiz_step;
    j.quiz_length = quiz.quiz_length;
    // ask_order is cut after its last nonzero position, and inner zeros are kept.
    int last_set = 0;
    for (int p = 1; p <= 1000; ++p)
        if (quiz.ask_order[p] != 0)
            last_set = p;
    for (int p = 1; p <= last_set; ++p)
        j.ask_order.push_back(quiz.ask_order[p]);
    // Only results other than "0" are stored, and restore fills every other question with "0".
    for (int q = 1; q <= 1000; ++q)
        if (quiz.last_results[q] != QLatin1String("0"))
            j.last_results[q] = quiz.last_results[q];
    j.only_wrong_requested = quiz.only_wrong_requested;
    j.retake_wrong = quiz.retake_wrong;
    j.category_quiz = category_table.category_quiz;
    // Every category whose flag is not vb_false is stored by its number.
    for (int c = 1; c <= 150; ++c)
        if (category_table.cat_selected[c] != vb_false)
            j.selected_categories.push_back(c);
    j.options = options;
    j.embed_player = app_state.embed_player;
    j.position = quiz.current_position;
    j.right_count = quiz.right_count;
    j.answer_verdict = quiz.answer_verdict;
    j.cat_total = counted(category_table.cat_total);
    j.cat_right = counted(category_table.cat_right);
    // With no bank found, a seen question's answer_order keeps its default.
    const bank_table *bank = find_bank(test_descriptor.test_id);
    const int marked = marked_in_quiz(j.quiz_step, j.quiz_length);
    for (int q = 1; q <= 1000; ++q) {
        const question_record &slot = question_table[q];
        journal_question state;
        state.result = slot.result;
        for (int k = 1; k <= 6; ++k)
            state.chosen[static_cast<size_t>(k - 1)] = slot.chosen[k];
        state.typed_answer = slot.typed_answer;
        state.seen = slot.seen;
        // An unseen slot still holds bank order, so an order is worked out only for seen ones.
        if (slot.seen != 0 && bank)
            state.answer_order = answer_order_of(slot, answers_in_bank(*bank, q));
        state.given_answer = quiz.given_answers[q];
        // A question as the quiz's building left it is built again.
        journal_question as_built;
        // A question is stored only if it differs from the built state: result 3 up to the marked
        // count, every other field at its default.
        as_built.result = q <= marked ? 3 : 0;
        if (state != as_built)
            j.questions[q] = state;
    }
    // Only positions within quiz_length are scanned for marks and ungraded answers.
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        if (quiz.marked[p] != 0)
            j.marked_positions.push_back(p);
        if (quiz.answer_ungraded[p] != 0)
            j.ungraded_positions.push_back(p);
    }
    // Elapsed seconds are stored rather than the start time, so restore can place the start
    // relative to the time of resuming.
    j.seconds_used = seconds_since_start();
    return j;
}

void restore_quiz_journal(const quiz_journal &j)
{
    quiz.student_name = j.student_name;
    quiz.quiz_choice = j.quiz_choice;
    quiz.quiz_start = j.quiz_start;
    quiz.quiz_step = j.quiz_step;
    quiz.quiz_length = j.quiz_length;
    // Each table is cleared before the stored entries are copied back, so entries the journal
    // omits come back as their empty value.
    quiz.ask_order.fill(0);
    for (size_t p = 0; p < j.ask_order.size(); ++p)
        quiz.ask_order[static_cast<int>(p) + 1] = j.ask_order[p];
    quiz.last_results.fill(QStringLiteral("0"));
    for (const auto &[q, value] : j.last_results)
        quiz.last_results[q] = value;
    quiz.only_wrong_requested = j.only_wrong_requested;
    quiz.retake_wrong = j.retake_wrong;
    category_table.category_quiz = j.category_quiz;
    category_table.cat_selected.fill(vb_false);
    for (const int c : j.selected_categories)
        category_table.cat_selected[c] = vb_true;
    options = j.options;
    app_state.embed_player = j.embed_player;
    quiz.right_count = j.right_count;
    quiz.answer_verdict = j.answer_verdict;
    category_table.cat_total.fill(0);
    category_table.cat_right.fill(0);
    for (size_t c = 0; c < j.cat_total.size(); ++c)
        category_table.cat_total[static_cast<int>(c) + 1] = j.cat_total[c];
    for (size_t c = 0; c < j.cat_right.size(); ++c)
        category_table.cat_right[static_cast<int>(c) + 1] = j.cat_right[c];
    quiz.marked.fill(0);
    for (const int p : j.marked_positions)
        quiz.marked[p] = 1;
    quiz.answer_ungraded.fill(0);
    for (const int p : j.ungraded_positions)
        quiz.answer_ungraded[p] = 1;
    quiz.given_answers.fill({});
    // Repeats the building's marking with the same count as capture's as_built, so omitted
    // questions come back exactly as they were left.
    for (int q = 1; q <= marked_in_quiz(j.quiz_step, j.quiz_length); ++q)
        question_table[q].result = 3;
    for (const auto &[q, state] : j.questions) {
        question_record &slot = question_table[q];
        // The copy keeps the bank order while the slot is overwritten. An answer_order of {3, 1,
        // 2, ...} puts bank answer 3 in place 1.
        const question_record bank_order = slot;
        slot.result = state.result;
        for (int k = 1; k <= 6; ++k) {
            slot.chosen[k] = state.chosen[static_cast<size_t>(k - 1)];
            slot.answer[k] = bank_order.answer[state.answer_order[static_cast<size_t>(k - 1)]];
            slot.correct[k] = bank_order.correct[state.answer_order[static_cast<size_t>(k - 1)]];
        }
        slot.typed_answer = state.typed_answer;
        slot.seen = state.seen;
        quiz.given_answers[q] = state.given_answer;
    }
    test_descriptor.wrong_count = 0;
    quiz.current_question = 0;
    quiz.current_position = j.position - 1;
    quiz.journal_unwritable = false;
    // The start moves back by the seconds used: with 300 seconds used, seconds_since_start reads
    // 300 right after the restore.
    quiz.quiz_started_at = now().addSecs(-j.seconds_used);
}

QByteArray journal_text(const quiz_journal &j)
{
    // The keys must match those read by parse_quiz_journal, one for one.
    QJsonObject o;
    o[QStringLiteral("format")] = format_name;
    o[QStringLiteral("test_id")] = j.test_id;
    o[QStringLiteral("release")] = j.release;
    o[QStringLiteral("question_count")] = j.question_count;
    o[QStringLiteral("student_name")] = j.student_name;
    o[QStringLiteral("quiz_choice")] = j.quiz_choice;
    o[QStringLiteral("quiz_start")] = j.quiz_start;
    o[QStringLiteral("quiz_step")] = j.quiz_step;
    o[QStringLiteral("quiz_length")] = j.quiz_length;
    o[QStringLiteral("ask_order")] = json_array(j.ask_order);
    QJsonObject last_results;
    for (const auto &[q, value] : j.last_results)
        last_results[QString::number(q)] = value;
    o[QStringLiteral("last_results")] = last_results;
    o[QStringLiteral("only_wrong_requested")] = j.only_wrong_requested;
    o[QStringLiteral("retake_wrong")] = j.retake_wrong;
    o[QStringLiteral("category_quiz")] = j.category_quiz;
    o[QStringLiteral("selected_categories")] = json_array(j.selected_categories);
    QJsonObject opts;
    for (const named_option &option : option_fields)
        opts[QLatin1String(option.key)] = j.options.*option.field;
    opts[QStringLiteral("embed_player")] = j.embed_player;
    o[QStringLiteral("options")] = opts;
    o[QStringLiteral("position")] = j.position;
    o[QStringLiteral("right_count")] = j.right_count;
    o[QStringLiteral("answer_verdict")] = j.answer_verdict;
    o[QStringLiteral("cat_total")] = json_array(j.cat_total);
    o[QStringLiteral("cat_right")] = json_array(j.cat_right);
    QJsonObject questions;
    for (const auto &[q, state] : j.questions) {
        QJsonObject s;
        s[QStringLiteral("result")] = state.result;
        s[QStringLiteral("chosen")] = json_array(state.chosen);
        s[QStringLiteral("typed_answer")] = state.typed_answer;
        s[QStringLiteral("seen")] = state.seen;
        s[QStringLiteral("answer_order")] = json_array(state.answer_order);
        s[QStringLiteral("given_answer")] = state.given_answer;
        questions[QString::number(q)] = s;
    }
    o[QStringLiteral("questions")] = questions;
    o[QStringLiteral("marked_positions")] = json_array(j.marked_positions);
    o[QStringLiteral("ungraded_positions")] = json_array(j.ungraded_positions);
    o[QStringLiteral("seconds_used")] = static_cast<qint64>(j.seconds_used);
    // Parsing requires the trailing CRLF, so a file cut short is rejected.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + "\r\n";
}

std::optional<quiz_journal> parse_quiz_journal(const QByteArray &text)
{
    // find_quiz_journal reads one byte past the cap, so an over-long file fails this size check.
    if (text.size() > largest_journal || !text.endsWith("\r\n"))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    if (o.value(QStringLiteral("format")) != format_name)
        return std::nullopt;
    reader r;
    quiz_journal j;
    j.test_id = r.text(o[QStringLiteral("test_id")]);
    j.release = r.text(o[QStringLiteral("release")]);
    j.question_count = r.whole(o[QStringLiteral("question_count")], 1, 1000);
    j.student_name = r.text(o[QStringLiteral("student_name")]);
    j.quiz_choice = r.whole(o[QStringLiteral("quiz_choice")], 1, 6);
    j.quiz_start = r.whole(o[QStringLiteral("quiz_start")], 1, 1000);
    j.quiz_step = r.whole(o[QStringLiteral("quiz_step")], 1, 1000);
    j.quiz_length = r.whole(o[QStringLiteral("quiz_length")], 1, 1000);
    j.ask_order = r.wholes(o[QStringLiteral("ask_order")], 0, 1000, 1000);
    for (const auto &[q, value] : r.numbered(o[QStringLiteral("last_results")]))
        j.last_results[q] = r.marked_result(value);
    j.only_wrong_requested = r.whole(o[QStringLiteral("only_wrong_requested")], 0, 99);
    j.retake_wrong = r.whole(o[QStringLiteral("retake_wrong")], 0, 1);
    j.category_quiz = r.whole(o[QStringLiteral("category_quiz")], vb_true, vb_false);
    j.selected_categories = r.wholes(o[QStringLiteral("selected_categories")], 1, 150, 150);
    const QJsonValue opts = o[QStringLiteral("options")];
    // A missing options object ends parsing at once; other faults only clear r.ok.
    if (!opts.isObject())
        return std::nullopt;
    for (const named_option &option : option_fields)
        j.options.*option.field = r.whole(opts[QLatin1String(option.key)], -32768, 32767);
    j.embed_player = r.whole(opts[QStringLiteral("embed_player")], 0, 1);
    j.position = r.whole(o[QStringLiteral("position")], 1, 1000);
    j.right_count = r.whole(o[QStringLiteral("right_count")], 0, 1000);
    j.answer_verdict = r.whole(o[QStringLiteral("answer_verdict")], 0, verdict_wrong);
    j.cat_total = r.wholes(o[QStringLiteral("cat_total")], 0, 1000, 150);
    j.cat_right = r.wholes(o[QStringLiteral("cat_right")], 0, 1000, 150);
    for (const auto &[q, value] : r.numbered(o[QStringLiteral("questions")])) {
        const QJsonObject s = value.toObject();
        journal_question state;
        state.result = r.whole(s[QStringLiteral("result")], 0, 3);
        state.chosen = r.fixed<6>(s[QStringLiteral("chosen")], 0, 1);
        state.typed_answer = r.text(s[QStringLiteral("typed_answer")]);
        state.seen = r.whole(s[QStringLiteral("seen")], 0, 1);
        state.answer_order = r.fixed<6>(s[QStringLiteral("answer_order")], 1, 6);
        state.given_answer = r.text(s[QStringLiteral("given_answer")]);
        // A member that is not an object yields an empty object, whose fields then fail; the check
        // here records it as well.
        if (!value.isObject() || !is_permutation_of_places(state.answer_order))
            r.ok = false;
        j.questions[q] = state;
    }
    j.marked_positions = r.wholes(o[QStringLiteral("marked_positions")], 1, 1000, 1000);
    j.ungraded_positions = r.wholes(o[QStringLiteral("ungraded_positions")], 1, 1000, 1000);
    // Up to 100 years of seconds are accepted.
    j.seconds_used = r.long_whole(o[QStringLiteral("seconds_used")], 0, 100LL * 365 * 24 * 3600);
    // A quiz whose timer has stopped has ended: it is no journal of an unfinished quiz.
    const bool running = j.options.timed_quiz != quiz_timer_stopped && j.options.time_limit_minutes >= 1;
    const auto in_quiz = [&](const std::vector<int> &positions) {
        return std::all_of(positions.begin(), positions.end(), [&](int p) { return p <= j.quiz_length; });
    };
    // ask_order must cover every position, because journal_fits_bank reads ask_order[p - 1] for
    // each position up to quiz_length.
    const bool consistent = j.position <= j.quiz_length && static_cast<int>(j.ask_order.size()) >= j.quiz_length
        && in_quiz(j.marked_positions) && in_quiz(j.ungraded_positions)
        && is_stored_name(j.student_name)
        && (j.only_wrong_requested == wrong_requested || j.only_wrong_requested == wrong_not_requested);
    if (!r.ok || !running || !consistent)
        return std::nullopt;
    return j;
}

bool journal_fits_bank(const quiz_journal &j)
{
    // The test id, the release and the question count must all match the loaded bank.
    if (j.test_id != test_descriptor.test_id || j.release != test_descriptor.release || j.question_count != test_descriptor.question_count)
        return false;
    for (int p = 1; p <= j.quiz_length; ++p) {
        const int place = j.ask_order[static_cast<size_t>(p - 1)];
        // The question number is computed in 64 bits. Start 5, step 3 and place 4 give 5 + 3 × 3 =
        // 14, which must lie between 1 and question_count; place 0 is rejected.
        const qint64 question = j.quiz_start + static_cast<qint64>(place - 1) * j.quiz_step;
        if (place < 1 || question < 1 || question > j.question_count)
            return false;
    }
    return true;
}

std::optional<quiz_journal> find_quiz_journal(const QString &typed_name)
{
    // The student a quiz started now would be for.
    const QString student_name = cleaned_student_name(typed_name);
    const QString name = journal_file_name(student_name);
    // With no file there is no journal and nothing is logged.
    if (!file_exists(name))
        return std::nullopt;
    std::optional<quiz_journal> journal;
    QString why;
    try {
        // Any app_error from reading, and any failed check, fills why, and a non-empty why sends
        // the file aside.
        journal = parse_quiz_journal(read_file_start(name, largest_journal + 1));
        if (!journal)
            why = QStringLiteral("Invalid file format");
        else if (journal->student_name != student_name)
            why = QStringLiteral("Invalid file format: another student's quiz");
        else if (!journal_fits_bank(*journal))
            why = QStringLiteral("Invalid file format: made for another release of the test");
    } catch (const app_error &error) {
        why = error.description;
    }
    if (why.isEmpty())
        return journal;
    // An empty name from set_aside_file means the file stayed where it was, and the log says so.
    const QString aside = set_aside_file(name);
    const QString what = aside.isEmpty() ? QStringLiteral("%1 could not be set aside").arg(name)
                                         : QStringLiteral("%1 set aside as %2").arg(name, aside);
    log_error(journal_read, app_error{invalid_file_format, why + QStringLiteral(": ") + what});
    return std::nullopt;
}

QString resume_question(const quiz_journal &j)
{
    QString text = QStringLiteral("You have an unfinished %1: question %2 of %3").arg(quiz_name(j.quiz_choice)).arg(j.position).arg(j.quiz_length);
    // Only a running timer adds minutes, rounded up: a 30-minute limit with 1000 seconds used
    // leaves 800 seconds, and (800 + 59) / 60 = 14 minutes.
    if (j.options.timed_quiz == quiz_timer_on) {
        const qint64 seconds_left = std::max<qint64>(static_cast<qint64>(j.options.time_limit_minutes) * 60 - j.seconds_used, 0);
        const qint64 minutes = (seconds_left + 59) / 60;
        text += QStringLiteral(", %1 minute%2 left").arg(minutes).arg(minutes == 1 ? QString() : QStringLiteral("s"));
    }
    return text + QStringLiteral(". Resume it?");
}

void save_quiz_journal()
{
    try {
        replace_file(journal_file_name(quiz.student_name), journal_text(capture_quiz_journal()));
    } catch (const app_error &error) {
        // Only the first failure is logged, until remove_quiz_journal or restore_quiz_journal
        // clears the flag.
        if (!quiz.journal_unwritable)
            log_error(journal_write, error);
        quiz.journal_unwritable = true;
    }
}

void remove_quiz_journal(const QString &student_name)
{
    // Clearing the flag lets the next write failure be logged again; a failed delete is logged
    // through step.
    quiz.journal_unwritable = false;
    step(journal_write, [&] { delete_file(journal_file_name(student_name)); });
}
