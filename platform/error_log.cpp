#include "platform/error_log.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/files.h"
#include <QLocale>

QString general_date(const QDateTime &moment)
{
    const QLocale locale = QLocale::system();
    QString time_format = locale.timeFormat(QLocale::LongFormat);
    time_format.remove(QStringLiteral(" t")).remove(QLatin1Char('t'));
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(moment.time(), time_format.trimmed());
}

QString error_log_line(const QDateTime &moment, const log_context &where, const app_error &error)
{
    return general_date(moment) + QStringLiteral(" - ") + QString::fromLatin1(where.context) + QStringLiteral(" - ")
        + QString::fromLatin1(where.source) + QString::number(error.number) + QStringLiteral(" - ") + error.description
        + QStringLiteral(" - ");
}

void log_error(const log_context &where, const app_error &error)
{
    // Each line goes out in one write of its own: a log is never left with half a line.
    // A log that cannot be written (or is no regular file) must not stop the program.
    step(silent, [&] { append_to_file(QStringLiteral("error.log"), (error_log_line(now(), where, error) + crlf).toUtf8()); });
}
