/*
 * Writes the quiz's last results to a file named from the catalogue id and the student name.
 */
#include "runner/results_file.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QFile>

QString results_file_name()
{
    return test_descriptor.catalogue_id + QLatin1Char('.') + quiz.student_name + QStringLiteral(".results");
}

void write_results_file()
{
    QFile file(resolve_path(results_file_name()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raise_error(err_path_file_access);
    // Writes indexes 1 through 1000, one CRLF-ended line each, with the result first and its index
    // second; index 0 is never written.
    for (int i = 1; i <= 1000; ++i)
        file.write((str(cint(quiz.last_results[i])) + QLatin1Char(',') + str(i) + QStringLiteral("\r\n")).toUtf8());
}
