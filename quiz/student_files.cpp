#include "quiz/student_files.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/text.h"

QString results_file_name(const QString &student_name)
{
    return test_descriptor.catalogue_id + QLatin1Char('.') + student_name + QStringLiteral(".results");
}

QString history_file_name(const QString &student_name)
{
    return QStringLiteral("history.") + test_descriptor.test_id + QLatin1Char('.') + trim(student_name) + QStringLiteral(".htm");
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
    if (!name_has_files(student_name))
        return;
    // Files differing only in case all answer to the name, as on the original's file system.
    for (const QString &name : {results_file_name(student_name), history_file_name(student_name)})
        for (int variant = 0; variant < 8 && file_exists(name); ++variant)
            delete_file(name);
}
