/*
 * Works out the quiz's score, question list, wrong list and category breakdown from the global
 * quiz, question_table, category_table and test_descriptor state, and writes testing.log.
 * Questions are reached by quiz position, 1 to quiz_length, through question_at; a result of 2
 * marks a wrong answer, 1 a right one. The second log section rereads the first and writes both
 * back, so rebuild_wrong_list must run between the two writes.
 */
#include "results/score_report.h"
#include "quiz/selection.h"
#include "banks/bank_text.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
constexpr int err_division_by_zero = 11;
constexpr int listed_categories = 40;
const QString log_name = QStringLiteral("testing.log");
// The first section is about 10 KB; a larger file is not the one just written.
constexpr qint64 testing_log_limit = 1024 * 1024;

// A number alone on a log line, as the print statement writes it: sign space, digits,
// one trailing blank.
QString printed(int value)
{
    return str(value) + QLatin1Char(' ');
}
} // namespace

int percentage(int count, int total)
{
    // Callers that can meet a total of 0, such as category_score_text, check before calling.
    if (total == 0) {
        if (count == 0)
            raise_error(err_overflow);
        raise_error(err_division_by_zero, QStringLiteral("Division by zero"));
    }
    const double share = static_cast<double>(count) / static_cast<double>(total);
    // int_part drops the fraction: 2 of 3 gives 66.67, read as 66.
    return int_part(share * 100);
}

QString question_line(int position, int qid, const QString &text)
{
    return str(position) + QStringLiteral(".) [") + plain(qid) + QStringLiteral("]  ") + plain_text(text, text_lines::joined);
}

question_list list_questions(int filter)
{
    question_list list;
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        // A position that names no slot is left out; the rest of the list still fills.
        step(silent, [&] {
            const int n = question_at(p);
            // A slot number of 0 or less is skipped without counting toward missed_count.
            if (n <= 0)
                return;
            const question_record &q = question_table[n];
            if (filter == all_questions || q.result == filter)
                list.lines << question_line(p, q.qid, q.text);
            if (q.result == 2)
                ++list.missed_count;
        });
    }
    return list;
}

int position_of_line(const QString &line)
{
    const qsizetype dot = line.indexOf(QLatin1Char('.'));
    // Only the part before the first dot is read: " 12.) [412] ..." gives 12; a line without a dot
    // is read whole.
    return whole_number(val(dot < 0 ? line : line.left(dot)));
}

void rebuild_wrong_list()
{
    test_descriptor.wrong_count = 0;
    test_descriptor.wrong_list.fill(0);
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        step(silent, [&] {
            const question_record &q = question_table[question_at(p)];
            if (q.result != 2)
                return;
            // wrong_list is counted from 1: with two wrong answers, indices 1 and 2 hold their
            // qids and wrong_count is 2.
            test_descriptor.wrong_list[test_descriptor.wrong_count + 1] = q.qid;
            ++test_descriptor.wrong_count;
        });
    }
}

QString category_score_text(int right, int total)
{
    const int pct = total == 0 ? 0 : percentage(right, total);
    // Padding puts the percentage in three characters: 5 gets two blanks, 57 one, 100 none.
    const QString pad = pct < 10 ? QStringLiteral("  ") : pct < 100 ? QStringLiteral(" ") : QString();
    return pad + plain(pct) + QStringLiteral("% (") + plain(right) + QLatin1Char('/') + plain(total) + QLatin1Char(')');
}

category_breakdown build_category_breakdown()
{
    category_breakdown breakdown;
    for (int c = 1; c <= listed_categories; ++c) {
        const QString &name = category_table.name[c];
        // Categories without a name are skipped, so lines, module_scores and module_names stay
        // aligned index by index.
        if (name.isEmpty())
            continue;
        const QString score = category_score_text(category_table.cat_right[c], category_table.cat_total[c]);
        breakdown.lines << score + QLatin1Char(' ') + name;
        breakdown.module_scores << score;
        breakdown.module_names << name;
    }
    return breakdown;
}

QString testing_log_categories_and_history()
{
    QString text = QStringLiteral("Category Information") + crlf;
    // Categories run to category_table.count here, not to the 40 the breakdown lists.
    for (int c = 1; c <= category_table.count; ++c)
        step(silent, [&] { text += category_table.name[c] + QStringLiteral(": ") + str(category_table.cat_total[c]) + crlf; });
    text += QStringLiteral("Question History") + crlf;
    text += printed(0) + crlf; // slot 0 holds no question
    // All 1000 slots get a line, whether or not the quiz used them.
    for (int n = 1; n <= 1000; ++n)
        text += printed(question_table[n].result) + crlf;
    return text;
}

QString testing_log_wrong_and_correct()
{
    QString text = QStringLiteral("NUMBER WRONG: ") + plain(test_descriptor.wrong_count) + crlf;
    text += QStringLiteral("Wrong Questions: ") + crlf;
    text += printed(0) + crlf; // entry 0 is never used
    for (int i = 1; i <= 1000; ++i)
        text += printed(test_descriptor.wrong_list[i]) + crlf;
    text += QStringLiteral("Correct Questions") + crlf;
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        step(silent, [&] {
            const int n = question_at(p);
            // Correct questions are logged by slot number, not by qid as the wrong list is.
            if (n > 0 && question_table[n].result == 1)
                text += printed(n) + crlf;
        });
    }
    return text;
}

void write_testing_log_first_section()
{
    write_text_file(log_name, testing_log_categories_and_history());
}

void append_testing_log_second_section()
{
    // The log is replaced whole with its first section and the second, as every file is.
    const QByteArray first = file_exists(log_name) ? read_file_start(log_name, testing_log_limit) : QByteArray();
    replace_file(log_name, first + testing_log_wrong_and_correct().toUtf8());
}
