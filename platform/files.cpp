#include "platform/files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString program_folder_override;
}

QString resolve_path(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString &part : parts) {
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        QString match;
        if (part != QLatin1String(".") && part != QLatin1String("..")) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries)
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    if (entry == part)
                        break;
                }
        }
        if (match.isEmpty())
            return path;
        current += (current.isEmpty() || current.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + match;
    }
    return current;
}

bool file_exists(const QString &path)
{
    return QFileInfo(resolve_path(path)).isFile();
}

void delete_file(const QString &path)
{
    QFile::remove(resolve_path(path));
}

QString program_folder()
{
    if (!program_folder_override.isEmpty())
        return program_folder_override;
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void set_program_folder(const QString &folder)
{
    program_folder_override = folder;
}
