#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "quiz/selection.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QFile>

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

void write_results_file()
{
    QFile file(resolve_path(results_file_name(quiz.student_name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raise_error(err_path_file_access);
    for (int i = 1; i <= 1000; ++i)
        file.write((str(cint(quiz.last_results[i])) + QLatin1Char(',') + str(i) + crlf).toUtf8());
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

void delete_student_files(const QString &student_name)
{
    QStringList names{cards_file_name(student_name)}; // cleaned: safe whatever was typed
    if (name_has_files(student_name))
        names << results_file_name(student_name) << history_file_name(student_name);
    // Files differing only in case all answer to the name, as on the original's file system.
    for (const QString &name : names)
        for (int variant = 0; variant < 8 && file_exists(name); ++variant)
            delete_file(name);
}
