#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "quiz/selection.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <cmath>

namespace {

constexpr int results_records = 1000;
// A results file is about 10 KB; what lies beyond this is never a record to read.
constexpr qint64 results_file_limit = 256 * 1024;

// Failures noted since the student was last told.
QStringList unsaved;

// The first fields of a file written as comma-separated records, read as the runtime's
// Input # reads them: blanks around a field dropped, quoted fields kept whole, a line end
// closing a field like a comma. Stops once it has the fields of `records` records.
QStringList first_fields(const QString &text, int records)
{
    QStringList fields;
    int i = 0;
    const int n = static_cast<int>(text.size());
    const auto line_end = [&](int at) { return text[at] == u'\r' || text[at] == u'\n'; };
    while (i < n && fields.size() < 2 * records) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        if (i < n && line_end(i)) { // an empty line holds no field
            ++i;
            continue;
        }
        if (i >= n)
            break;
        QString field;
        if (text[i] == u'"') {
            const int close = static_cast<int>(text.indexOf(u'"', i + 1));
            field = text.mid(i + 1, (close < 0 ? n : close) - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && text[i] != u',' && !line_end(i))
                ++i;
        } else {
            const int start = i;
            while (i < n && text[i] != u',' && !line_end(i))
                ++i;
            field = trim(text.mid(start, i - start));
        }
        fields << field;
        if (i < n && text[i] == u',')
            ++i;
    }
    return fields;
}

} // namespace

QString results_file_name(const QString &student_name)
{
    return test_descriptor.catalogue_id + QLatin1Char('.') + student_name + QStringLiteral(".results");
}

QString history_file_name(const QString &student_name)
{
    return QStringLiteral("history.") + test_descriptor.test_id + QLatin1Char('.') + trim(student_name) + QStringLiteral(".htm");
}

QString cards_file_name(const QString &student_name)
{
    return test_descriptor.test_id + QLatin1Char('.') + cleaned_student_name(student_name) + QStringLiteral(".cards");
}

QByteArray results_file_content()
{
    QString text;
    text.reserve(results_records * 12);
    for (int i = 1; i <= results_records; ++i)
        text += str(cint(quiz.last_results[i])) + QLatin1Char(',') + str(i) + crlf;
    return text.toLatin1();
}

void write_results_file()
{
    replace_file(results_file_name(quiz.student_name), results_file_content());
}

QStringList results_file_values(const QByteArray &content)
{
    const QStringList fields = first_fields(QString::fromUtf8(content), results_records);
    QStringList values;
    // Each record is two fields; a record cut short at the end of the file is not read.
    for (int record = 0; record + 1 < fields.size(); record += 2) {
        const double value = val(trim(fields[record]));
        const bool whole = value == std::trunc(value) && value >= -32768 && value <= 32767;
        values << (whole ? plain(value) : QStringLiteral("0"));
    }
    return values;
}

QStringList read_results_file(const QString &student_name)
{
    return results_file_values(read_file_start(results_file_name(student_name), results_file_limit));
}

bool name_has_files(const QString &student_name)
{
    return !student_name.contains(QLatin1Char('/')) && !student_name.contains(QStringLiteral(".."));
}

bool results_file_exists(const QString &student_name)
{
    return name_has_files(student_name) && file_exists(results_file_name(student_name));
}

bool history_file_exists(const QString &student_name)
{
    return name_has_files(student_name) && file_exists(history_file_name(student_name));
}

int delete_student_files(const QString &student_name)
{
    QStringList names{cards_file_name(student_name)}; // cleaned: safe whatever was typed
    if (name_has_files(student_name))
        names << results_file_name(student_name) << history_file_name(student_name);
    int deleted = 0;
    // Files differing only in case all answer to the name, as on the original's file system.
    for (const QString &name : names)
        for (int variant = 0; variant < 8 && file_exists(name); ++variant) {
            delete_file(name);
            ++deleted;
        }
    return deleted;
}

void note_unsaved_file(const log_context &where, const app_error &error)
{
    log_error(where, error);
    unsaved << error.description;
}

void tell_unsaved_files()
{
    if (unsaved.isEmpty())
        return;
    const QString reasons = unsaved.join(QLatin1Char('\n'));
    unsaved.clear();
    message_box(QStringLiteral("The results of this quiz could not all be saved, so they will be missing from your results "
                               "file or your score history:\n\n")
                    + reasons,
                buttons::ok, QStringLiteral("Results Not Saved"));
}
