/*
 * Puts a temporary folder first on PATH. When a status is given, that folder holds an xdg-open
 * script that appends its first argument as a line to a record file and exits with that status.
 * The destructor restores PATH, and handed reads the record back.
 */
#include "tests/support/stand_in_opener.h"
#include "platform/event_wait.h"
#include <QFile>

namespace {
const QString record_name = QStringLiteral("handed");
}

stand_in_opener::stand_in_opener(std::optional<int> status) : previous_path_(qgetenv("PATH"))
{
    QByteArray path = QFile::encodeName(folder_.path());
    // With no status the empty folder alone becomes PATH, so no opener is found at all.
    if (status) {
        QFile script(folder_.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                         .arg(folder_.filePath(record_name))
                         .arg(*status)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The desktop's other tools stay within reach, behind the stand-in.
        path += ':' + previous_path_;
    }
    qputenv("PATH", path);
}

stand_in_opener::~stand_in_opener()
{
    qputenv("PATH", previous_path_);
}

QStringList stand_in_opener::handed() const
{
    QFile file(folder_.filePath(record_name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing record means no runs yet; empty lines are dropped.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool stand_in_opener::wait_for_runs(int runs) const
{
    return wait_until([&] { return handed().size() >= runs; }, 5000);
}
