/*
 * Turns a finished quiz into a progress_record, and a record into one compact JSON line and back.
 * finished_quiz_record builds the record from the quiz globals, question_table and category_table.
 * record_line writes the record, and parse_record_line reads a line back, refusing the whole line
 * when any field is missing, of the wrong type or outside the limits below. The kinds table is the
 * only map between a quiz_kind, its file key and its caption, so kind_key, kind_from_key and
 * kind_caption read the same rows. Every number read back passes through whole_number.
 */
#include "progress/progress_record.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {
// Beyond these no quiz of the program reaches; a line that claims more is not trusted.
constexpr int most_questions = 1000;
// A record may list at most this many categories, and finished_quiz_record counts no category
// numbered above it.
constexpr int most_categories = 150;
constexpr int longest_category_name = 200;
// 366 days in seconds: the longest quiz time a line may claim.
constexpr qint64 most_seconds = 366LL * 24 * 60 * 60;

struct kind_names {
    quiz_kind kind;
    const char *key;
    const char *caption;
};
// names_of returns the matching row without a fallback, so each quiz_kind needs a row here; the
// nine rows cover the nine kinds.
constexpr kind_names kinds[] = {
    {quiz_kind::quiz_a, "quiz_a", "Quiz A"},
    {quiz_kind::quiz_b, "quiz_b", "Quiz B"},
    {quiz_kind::quiz_c, "quiz_c", "Quiz C"},
    {quiz_kind::quiz_d, "quiz_d", "Quiz D"},
    {quiz_kind::all_questions, "all", "All Questions"},
    {quiz_kind::final_exam, "final", "Final Exam"},
    {quiz_kind::categories, "category", "Categories"},
    {quiz_kind::retake, "retake", "Retake"},
    {quiz_kind::saved_wrong, "saved_wrong", "Wrong Last Time"},
};

const kind_names &names_of(quiz_kind kind)
{
    return *std::find_if(std::begin(kinds), std::end(kinds), [kind](const kind_names &k) { return k.kind == kind; });
}

// A whole number within [low, high], or nothing.
std::optional<qint64> whole_number(const QJsonValue &value, qint64 low, qint64 high)
{
    // Any JSON number arrives as a double; a string such as "5", a bool or a missing value is
    // refused, not converted.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Fractions and out-of-range values are refused before the cast, so only whole values within
    // the bounds are converted; e.g. 12.5 fails the floor test, and 1001 as asked fails the upper
    // bound.
    if (number != std::floor(number) || number < static_cast<double>(low) || number > static_cast<double>(high))
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<category_result> parse_category(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QLatin1String("name"));
    // asked is checked first because it bounds right: zero asked is refused, and right may not
    // exceed asked.
    const auto asked = whole_number(object.value(QLatin1String("asked")), 1, most_questions);
    if (!name.isString() || name.toString().trimmed().isEmpty() || name.toString().size() > longest_category_name || !asked)
        return std::nullopt;
    const auto right = whole_number(object.value(QLatin1String("right")), 0, *asked);
    if (!right)
        return std::nullopt;
    // Both counts are at most most_questions here, so narrowing to int keeps their values.
    return category_result{name.toString(), static_cast<int>(*right), static_cast<int>(*asked)};
}
} // namespace

QString kind_key(quiz_kind kind)
{
    return QString::fromLatin1(names_of(kind).key);
}

std::optional<quiz_kind> kind_from_key(const QString &key)
{
    for (const kind_names &k : kinds)
        if (key == QLatin1String(k.key))
            return k.kind;
    return std::nullopt;
}

QString kind_caption(quiz_kind kind)
{
    return QString::fromLatin1(names_of(kind).caption);
}

quiz_kind finished_quiz_kind()
{
    // The order decides when several flags are set: a retake comes before the questions wrong last
    // time, which come before a category quiz; only when none applies does quiz_choice pick the
    // kind.
    if (quiz.retake_wrong == 1)
        return quiz_kind::retake;
    if (quiz.only_wrong_requested == wrong_requested)
        return quiz_kind::saved_wrong;
    if (category_table.category_quiz == vb_true)
        return quiz_kind::categories;
    if (quiz.quiz_choice < 1 || quiz.quiz_choice > 6)
        raise_error(err_subscript);
    // Choices 1 to 6 map to the first six entries of all_quiz_kinds, quiz_a to final_exam; e.g. a
    // choice of 5 gives all_questions.
    return all_quiz_kinds[static_cast<std::size_t>(quiz.quiz_choice - 1)];
}

progress_record finished_quiz_record(int score, const QDateTime &finished)
{
    progress_record record;
    record.finished = finished;
    record.kind = finished_quiz_kind();
    record.asked = quiz.quiz_length;
    record.right = quiz.right_count;
    record.score = score;
    if (quiz.quiz_started_at.isValid())
        record.seconds = std::max<qint64>(0, quiz.quiz_started_at.secsTo(finished));
    // Categories count the questions answered: a quiz ended early has not asked the rest.
    const int categories = category_table.has_categories != vb_false ? std::min(category_table.count, most_categories) : 0;
    // One zeroed slot per counted category, slot c - 1 for category c; names are attached only
    // when the record's list is built below.
    QList<category_result> counted(categories);
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        const int n = question_at(p);
        // Only results 1 (right) and 2 (wrong) count; any other result, or a question number
        // outside 1 to most_questions, adds to neither answered nor a category.
        if (n < 1 || n > most_questions || (question_table[n].result != 1 && question_table[n].result != 2))
            continue;
        record.answered << n;
        // A question with category 0 counts under category 1, as categories_with_questions also
        // treats it.
        const int c = question_table[n].category == 0 ? 1 : question_table[n].category;
        // With no categories (categories is 0), or a category numbered above the limit, the
        // question still joins answered but no category is tallied.
        if (c <= categories) {
            ++counted[c - 1].asked;
            counted[c - 1].right += question_table[n].result == 1 ? 1 : 0;
        }
    }
    // Categories go in by number, and only those asked and with a non-blank name; e.g. with three
    // categories and answered questions only in 1 and 3, the record lists two entries.
    for (int c = 1; c <= categories; ++c)
        if (counted[c - 1].asked > 0 && !category_table.name[c].trimmed().isEmpty())
            record.categories << category_result{category_table.name[c], counted[c - 1].right, counted[c - 1].asked};
    return record;
}

QByteArray record_line(const progress_record &record)
{
    QJsonArray answered;
    for (int n : record.answered)
        answered.append(n);
    QJsonArray categories;
    for (const category_result &c : record.categories)
        categories.append(QJsonObject{{QStringLiteral("name"), c.name}, {QStringLiteral("right"), c.right}, {QStringLiteral("asked"), c.asked}});
    // The offset keeps the moment exact across a change of time zone or summer time.
    const QDateTime finished = record.finished.toOffsetFromUtc(record.finished.offsetFromUtc());
    // The ISO string of the offset-fixed time ends in its UTC offset, such as +02:00, which
    // QDateTime::fromString reads back in parse_record_line.
    const QJsonObject object{{QStringLiteral("finished"), finished.toString(Qt::ISODate)},
                             {QStringLiteral("kind"), kind_key(record.kind)},
                             {QStringLiteral("asked"), record.asked},
                             {QStringLiteral("right"), record.right},
                             {QStringLiteral("score"), record.score},
                             {QStringLiteral("seconds"), record.seconds},
                             {QStringLiteral("answered"), answered},
                             {QStringLiteral("categories"), categories}};
    // Compact output puts the object on a single line, as the one-record-per-line file needs; a
    // line break inside would split the record in two.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<progress_record> parse_record_line(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A line cut mid-way, or valid JSON that is not an object such as an array, gives nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    progress_record record;
    // A missing or non-string finished becomes an empty string, whose date is invalid and is
    // refused just below.
    record.finished = QDateTime::fromString(object.value(QLatin1String("finished")).toString(), Qt::ISODate);
    const auto kind = kind_from_key(object.value(QLatin1String("kind")).toString());
    const auto asked = whole_number(object.value(QLatin1String("asked")), 1, most_questions);
    if (!record.finished.isValid() || !kind || !asked)
        return std::nullopt;
    const auto right = whole_number(object.value(QLatin1String("right")), 0, *asked);
    const auto score = whole_number(object.value(QLatin1String("score")), 0, 100);
    const auto seconds = whole_number(object.value(QLatin1String("seconds")), 0, most_seconds);
    const QJsonValue answered = object.value(QLatin1String("answered"));
    const QJsonValue categories = object.value(QLatin1String("categories"));
    // Every field must be present and of its type; a line lacking seconds or either array is
    // refused, not filled with defaults.
    if (!right || !score || !seconds || !answered.isArray() || !categories.isArray())
        return std::nullopt;
    record.kind = *kind;
    record.asked = static_cast<int>(*asked);
    record.right = static_cast<int>(*right);
    record.score = static_cast<int>(*score);
    record.seconds = *seconds;

    const QJsonArray numbers = answered.toArray();
    // More answered numbers than asked questions cannot come from one quiz, so the line is refused
    // before the numbers are read.
    if (numbers.size() > record.asked)
        return std::nullopt;
    // A single bad number or category discards the whole record, so an edited line never yields a
    // partial record.
    for (const QJsonValue &value : numbers) {
        const auto n = whole_number(value, 1, most_questions);
        if (!n)
            return std::nullopt;
        record.answered << static_cast<int>(*n);
    }
    const QJsonArray entries = categories.toArray();
    // Checked before parsing the entries, so a huge list is refused without reading each entry.
    if (entries.size() > most_categories)
        return std::nullopt;
    for (const QJsonValue &value : entries) {
        const auto category = parse_category(value);
        if (!category)
            return std::nullopt;
        record.categories << *category;
    }
    return record;
}
