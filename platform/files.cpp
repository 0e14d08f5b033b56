#include "platform/files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "platform/errors.h"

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

void write_text_file(const QString &path, const QString &text)
{
    // Written beside the old file and renamed over it: a reader sees the old text or the new.
    QSaveFile file(resolve_path(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        raise_error(err_path_file_access);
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
