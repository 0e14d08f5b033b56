/*
 * Writes and reads the student's study record as CR LF text lines. study_file_text emits the
 * format line, the study-mode line and one card line per entry, and parse_study_file accepts only
 * text of exactly that shape. read_study_file parses an existing file; when the file cannot be
 * opened or parsed, it renames the file aside, logs one error and returns an empty record marked
 * untrusted. whole_number and parse_card_line check each field's digits and range, so that one bad
 * card line rejects the whole file.
 */
#include "study/card_file.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QFile>
#include <algorithm>

namespace {
const QString format_line = QStringLiteral("vexo-cards 1");
const QString mode_word = QStringLiteral("study-mode");
const QString card_word = QStringLiteral("card");
// Far more than a thousand cards need; a larger file is no schedule of ours.
constexpr qint64 largest_file = 256 * 1024;
constexpr int invalid_file_format = 321;
constexpr log_context study_file_read{"read_study_file()", "study"};

std::optional<int> whole_number(const QString &word, int least, int most)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    // Digits only: no sign, blank or plus that toInt would let through.
    if (!ok || word.isEmpty() || !std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, card_state>> parse_card_line(const QStringList &words)
{
    // Extra blanks change the word count or leave an empty word, so they reject the line.
    if (words.size() != 6 || words[0] != card_word)
        return std::nullopt;
    const auto question = whole_number(words[1], 1, 1000);
    // A date that does not exist, or is not in year-month-day form, is invalid.
    const QDate due = QDate::fromString(words[2], QStringLiteral("yyyy-MM-dd"));
    const auto interval = whole_number(words[3], 0, longest_interval);
    const auto ease = whole_number(words[4], lowest_ease, highest_ease);
    const auto streak = whole_number(words[5], 0, 1000000);
    if (!question || !due.isValid() || !interval || !ease || !streak)
        return std::nullopt;
    return std::pair{*question, card_state{due, *interval, *ease, *streak}};
}

} // namespace

QString study_file_name(const QString &test_id, const QString &student)
{
    return test_id + QLatin1Char('.') + student + QStringLiteral(".cards");
}

QString study_file_text(const study_record &record)
{
    QString text = format_line + crlf;
    text += mode_word + (record.study_mode ? QStringLiteral(" 1") : QStringLiteral(" 0")) + crlf;
    for (const auto &[question, card] : record.cards)
        text += QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(card_word)
                    .arg(question)
                    .arg(card.due.toString(QStringLiteral("yyyy-MM-dd")))
                    .arg(card.interval)
                    .arg(card.ease)
                    .arg(card.streak)
              + crlf;
    return text;
}

std::optional<study_record> parse_study_file(const QByteArray &text)
{
    // read_study_file reads one byte past this limit, so an oversized file is rejected here before
    // decoding.
    if (text.size() > largest_file)
        return std::nullopt;
    const QString decoded = QString::fromUtf8(text);
    // Requiring the closing CR LF means the split always leaves an empty last element to drop. A
    // last line without its line end rejects the file.
    if (!decoded.endsWith(crlf))
        return std::nullopt;
    QStringList lines = decoded.split(crlf);
    lines.removeLast(); // after the last line end
    if (lines.size() < 2 || lines[0] != format_line)
        return std::nullopt;
    study_record record;
    if (lines[1] == mode_word + QStringLiteral(" 1"))
        record.study_mode = true;
    else if (lines[1] != mode_word + QStringLiteral(" 0"))
        return std::nullopt;
    for (int i = 2; i < lines.size(); ++i) {
        const auto card = parse_card_line(lines[i].split(QLatin1Char(' ')));
        // A second line for the same question rejects the file rather than keeping either line.
        if (!card || record.cards.contains(card->first))
            return std::nullopt;
        record.cards.insert(*card);
    }
    return record;
}

read_outcome read_study_file(const QString &file_name)
{
    read_outcome outcome;
    if (!file_exists(file_name))
        return outcome;
    const QString path = resolve_path(file_name);
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    const std::optional<study_record> record = readable ? parse_study_file(file.read(largest_file + 1)) : std::nullopt;
    file.close();
    if (record) {
        outcome.record = *record;
        return outcome;
    }
    // The file exists but is unreadable or malformed, so it is renamed and the record starts
    // empty.
    outcome.untrusted = true;
    outcome.set_aside_as = set_aside_file(path);
    const QString what = outcome.set_aside_as.isEmpty() ? QStringLiteral("%1 could not be set aside").arg(path)
                                                        : QStringLiteral("%1 set aside as %2").arg(path, outcome.set_aside_as);
    // The format error number means the file opened but did not parse; the path/file access number
    // means it could not be opened.
    log_error(study_file_read, readable ? app_error{invalid_file_format, QStringLiteral("Invalid file format: ") + what}
                                        : app_error{err_path_file_access, error_description(err_path_file_access) + QStringLiteral(": ") + what});
    return outcome;
}

void write_study_file(const QString &file_name, const study_record &record)
{
    write_text_file(file_name, study_file_text(record));
}
