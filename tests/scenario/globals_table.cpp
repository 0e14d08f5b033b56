/*
 * Maps the names a scenario writes for the program's records and globals to readers that return
 * their values as text. A table is built once, keyed by each name's shape, in which every index is
 * written as "()". global_value pulls the numbers out of the written name, rewrites the name to
 * its shape, finds the reader and hands it the numbers. Readers consume these numbers left to
 * right as they descend through indexed tables and array fields. Macros stringize member names to
 * register fields, so each key is spelled as the member it reads.
 */
#include "tests/scenario/globals_table.h"
#include "tests/scenario/scenario_error.h"
#include "banks/globals.h"
#include "banks/records.h"
#include <QDateTime>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace {

// The indexes written in a name, consumed left to right as the lookup descends.
struct indexes {
    // In the order written: for question_table(5).answer(2), 5 picks the record and 2 the element
    // of answer.
    std::vector<int> values;
    size_t used = 0;
    // global_value matches the name's "()" count to its shape before reading, so each next() has a
    // value to take.
    int next() { return values.at(used++); }
};

// True only for indexed_array, whatever its bounds; this decides whether a field's key ends in
// "()" and whether reading it consumes an index.
template <class T>
constexpr bool is_array = false;
template <class T, int First, int Last>
constexpr bool is_array<indexed_array<T, First, Last>> = true;

QString text_of(int value) { return QString::number(value); }
QString text_of(const QString &value) { return value; }
// Dates are written as ISO 8601 text; numbers are written plain.
QString text_of(const QDateTime &value) { return value.toString(Qt::ISODate); }

template <class T>
QString text_of(const T &value, indexes &ix)
{
    // An array field consumes one more index and formats the element it selects, using the element
    // type's overload.
    if constexpr (is_array<T>)
        return text_of(value[ix.next()]);
    else
        return text_of(value);
}

using reader = std::function<QString(indexes &)>;

class table {
public:
    // `shape` is the name with "()" for every index: "question_table().answer()".
    const reader *find(const QString &shape) const
    {
        // Null for a shape that was never registered.
        const auto it = entries_.find(shape);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // A field reached through `get`, which consumes the indexes of what holds it.
    template <class Get>
    void add(const QString &prefix, const char *name, Get get)
    {
        using field = std::remove_cvref_t<decltype(get(std::declval<indexes &>()))>;
        // With prefix "question_table()." and an array member answer, the key is
        // "question_table().answer()".
        const QString shape = prefix + QLatin1String(name) + (is_array<field> ? QStringLiteral("()") : QString());
        // get runs first and consumes the indexes of the record that holds the field; only then
        // does text_of take the field's own index, matching the left-to-right order of the written
        // name.
        entries_[shape] = [get](indexes &ix) { return text_of(get(ix), ix); };
    }

private:
    std::map<QString, reader> entries_;
};

// Registers the same question members under a prefix; `record` finds the record, consuming an
// index where the prefix has one.
template <class Record>
void question_fields(table &t, const QString &prefix, Record record)
{
// Returns a reference to the member, so an indexed_array field keeps its type for is_array and is
// not copied on each read.
#define FIELD(member) t.add(prefix, #member, [record](indexes &ix) -> const auto & { return record(ix).member; })
    FIELD(text);
    FIELD(answer);
    FIELD(correct);
    FIELD(explanation);
    FIELD(kind);
    FIELD(diagram);
    FIELD(exhibit);
    FIELD(qid);
    FIELD(clue);
    FIELD(reference);
    FIELD(result);
    FIELD(chosen);
    FIELD(typed_answer);
    FIELD(seen);
    FIELD(category);
    FIELD(tutor_id);
    FIELD(quiz_group);
#undef FIELD
}

const table &globals()
{
    // Built on the first call and reused afterwards.
    static const table t = [] {
        table t;
        // A record field: NAME written record.member; a global of quiz or options: its bare name.
#define RECORD(record, member) t.add(QStringLiteral(#record "."), #member, [](indexes &) -> const auto & { return record.member; })
// Keys are the bare member name without the owner, as in "quiz_length".
#define GLOBAL(owner, member) t.add(QString(), #member, [](indexes &) -> const auto & { return owner.member; })
        // The first index in the name picks the row of question_table.
        question_fields(t, QStringLiteral("question_table()."), [](indexes &ix) -> const question_record & { return question_table[ix.next()]; });
        // current_record takes no index of its own; only an array member's index follows.
        question_fields(t, QStringLiteral("current_record."), [](indexes &) -> const question_record & { return current_record; });

        RECORD(test_descriptor, test_name);
        RECORD(test_descriptor, test_id);
        RECORD(test_descriptor, catalogue_id);
        RECORD(test_descriptor, release);
        RECORD(test_descriptor, author_email);
        RECORD(test_descriptor, description);
        RECORD(test_descriptor, put_answer);
        RECORD(test_descriptor, wrong_count);
        RECORD(test_descriptor, wrong_list);
        RECORD(test_descriptor, test_title);
        RECORD(test_descriptor, feedback_email);
        RECORD(test_descriptor, question_count);

        RECORD(category_table, name);
        RECORD(category_table, has_categories);
        RECORD(category_table, cat_total);
        RECORD(category_table, cat_right);
        RECORD(category_table, count);
        RECORD(category_table, category_quiz);
        RECORD(category_table, cat_selected);

        RECORD(app_state, app_dir);
        RECORD(app_state, media_dir);
        RECORD(app_state, media_archive);
        RECORD(app_state, bank_name);
        RECORD(app_state, qc_email);
        RECORD(app_state, font_size);
        RECORD(app_state, font_name);
        RECORD(app_state, embed_player);
        RECORD(app_state, browser_primed);
        RECORD(app_state, page_head);
        RECORD(app_state, answer_labels);
        RECORD(app_state, correct_count);
        RECORD(app_state, input_kind);
        RECORD(app_state, flash_card_start);

        // The start-up's flag is a global of its own by name; the program keeps it in app_state.
        GLOBAL(app_state, flash_card_start);
        GLOBAL(quiz, quiz_choice);
        GLOBAL(quiz, quiz_start);
        GLOBAL(quiz, quiz_step);
        GLOBAL(quiz, quiz_length);
        GLOBAL(quiz, ask_order);
        GLOBAL(quiz, last_results);
        GLOBAL(quiz, student_name);
        GLOBAL(quiz, quiz_started_at);
        GLOBAL(quiz, only_wrong_requested);
        GLOBAL(quiz, retake_wrong);
        GLOBAL(quiz, bank_question_count);
        GLOBAL(quiz, current_position);
        GLOBAL(quiz, current_question);
        GLOBAL(quiz, right_count);
        GLOBAL(quiz, answer_count);
        GLOBAL(quiz, mail_type);
        GLOBAL(quiz, answer_verdict);
        GLOBAL(quiz, given_answers);
        GLOBAL(quiz, missed_count);
        GLOBAL(quiz, jump_url);
        GLOBAL(quiz, journal_unwritable);
        GLOBAL(quiz, marked);
        GLOBAL(quiz, answer_ungraded);

        GLOBAL(options, show_answer_when_right);
        GLOBAL(options, show_answer_when_wrong);
        GLOBAL(options, randomize_questions);
        GLOBAL(options, randomize_answers);
        GLOBAL(options, show_answer_count);
        GLOBAL(options, back_button);
        GLOBAL(options, live_scoring);
        GLOBAL(options, timed_quiz);
        GLOBAL(options, time_limit_minutes);
        GLOBAL(options, use_radio_buttons);
#undef RECORD
#undef GLOBAL
        return t;
    }();
    return t;
}

} // namespace

QString global_value(const QString &name)
{
    // Allows spaces inside the brackets and a minus sign: "ask_order( 3 )" yields 3 and the shape
    // "ask_order()". Negative numbers reach the program, which reports them out of range.
    static const QRegularExpression index_pattern(QStringLiteral("\\(\\s*(-?\\d+)\\s*\\)"));
    indexes ix;
    QString shape = name;
    for (auto it = index_pattern.globalMatch(name); it.hasNext();)
        ix.values.push_back(it.next().captured(1).toInt());
    shape.replace(index_pattern, QStringLiteral("()"));
    const reader *read = globals().find(shape);
    if (!read) {
        // Tries only the name with every "()" removed, and that name with one trailing "()". So
        // "quiz_length(2)" is reported as having the wrong number of indexes, while a missing
        // index inside a dotted name is reported as unknown.
        const QString bare = QString(shape).remove(QStringLiteral("()"));
        if (globals().find(bare) || globals().find(bare + QStringLiteral("()")))
            throw scenario_error{QStringLiteral("global %1 is written with the wrong number of indexes").arg(name)};
        throw scenario_error{QStringLiteral("unknown global %1").arg(name)};
    }
    return (*read)(ix);
}
