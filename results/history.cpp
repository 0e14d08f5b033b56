#include "results/history.h"
#include "results/score_report.h"
#include "quiz/selection.h"
#include "platform/error_log.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QFileInfo>
#include <QLocale>

namespace {
const QByteArray line_end = crlf.toLatin1();
const QString work_file = QStringLiteral("temp.hist");

// Text put into the page: markup characters and anything beyond ASCII are written as
// references, so the page reads the same whatever encoding the browser assumes.
QString html_text(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c == U'<')
            out += QStringLiteral("&lt;");
        else if (c == U'>')
            out += QStringLiteral("&gt;");
        else if (c < 128)
            out += QChar(static_cast<char16_t>(c));
        else
            out += QStringLiteral("&#%1;").arg(static_cast<uint>(c));
    }
    return out;
}

// A history of thousands of quizzes is a few megabytes; a file beyond this is no history
// to rewrite, and is left as it is.
constexpr qint64 history_limit = 64 * 1024 * 1024;
} // namespace

QString history_header(const QString &student_name, const QString &test_name)
{
    return QStringLiteral("<html><center><h2> History Report for ") + html_text(student_name) + QStringLiteral(" </h2><h3> ")
        + html_text(test_name)
        + QStringLiteral(" </h3></center>Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr>"
                         "<p>&nbsp;</p></html>");
}

QString quiz_label(int quiz_choice)
{
    QString name;
    if (quiz_choice >= 1 && quiz_choice <= 4)
        name = QStringLiteral("Quiz ") + quiz_letter(quiz_choice);
    else if (quiz_choice == 5)
        name = QStringLiteral("All Questions");
    else if (quiz_choice == 6)
        name = QStringLiteral("Final Exam");
    else
        name = QStringLiteral("Quiz");
    return QStringLiteral("<p><b> ") + name + QStringLiteral(" - Results:</b><br>");
}

QString history_entry(const history_result &result)
{
    const int pct = percentage(result.right, result.total);
    const QLocale locale = QLocale::system();
    QString entry = quiz_label(result.quiz_choice) + str(pct) + QStringLiteral("%&nbsp;&nbsp;") + QLatin1Char('(')
        + plain(result.right) + QLatin1Char('/') + plain(result.total) + QLatin1Char(')')
        + QStringLiteral("&nbsp;&nbsp;-&nbsp;&nbsp;Date: ")
        + html_text(locale.dayName(result.finished.date().dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ')
                    + general_date(result.finished))
        + QStringLiteral("<hr align=left width=") + plain(pct) + QStringLiteral("% size=15 NOSHADE COLOR=NAVY>");
    if (result.module_scores.isEmpty())
        return entry;
    entry += QStringLiteral("<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 style=\"border-collapse: collapse\" "
                            "bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center><u>&nbsp;% </u></td>   "
                            "<td><u>&nbsp;Exam Module </u></td></tr>");
    for (qsizetype k = 0; k < result.module_scores.size(); ++k)
        entry += QStringLiteral("<tr><td  align=center>") + result.module_scores[k] + QStringLiteral("</td><td>")
            + html_text(result.module_names.value(k)) + QStringLiteral("</td></tr>");
    return entry + QStringLiteral("</table><p>&nbsp;</p>");
}

QByteArray history_with_entry(QByteArray old, const QString &header, const QString &entry)
{
    if (old.isEmpty())
        old = header.toUtf8() + line_end;
    // Line 1 is the header; the new entry goes right after it, every older line keeps
    // its bytes.
    qsizetype end = 0;
    while (end < old.size() && old[end] != '\r' && old[end] != '\n')
        ++end;
    qsizetype rest = end;
    if (rest < old.size() && old[rest] == '\r')
        ++rest;
    if (rest < old.size() && old[rest] == '\n')
        ++rest;
    QByteArray updated = old.left(end) + line_end + entry.toUtf8() + line_end + old.mid(rest);
    if (!updated.endsWith('\n') && !updated.endsWith('\r'))
        updated += line_end;
    return updated;
}

void add_history_entry(const QString &file_name, const QString &header, const QString &entry)
{
    const QString history = resolve_path(file_name);
    // Read in full before anything is written: what cannot be read is never replaced.
    QByteArray old;
    if (file_exists(history)) {
        old = read_file_start(history, history_limit + 1);
        if (old.size() > history_limit)
            raise_error(err_path_file_access, error_description(err_path_file_access) + QStringLiteral(": ")
                                                  + QFileInfo(history).absoluteFilePath() + QStringLiteral(": too large to be a score history"));
    }
    // The work copy of the previous history, never read back, so not waited for on the
    // disk: an entry costs the one sync of the history's replacement. The new history is
    // built from what was read, not from the work file, so a stale copy cannot leak in.
    step(silent, [&] { replace_file(work_file, old.isEmpty() ? header.toUtf8() + line_end : old, disk_sync::skip); });
    replace_file(history, history_with_entry(old, header, entry));
}
