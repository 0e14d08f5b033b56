/*
 * Creates, once per process, a temporary folder whose work subfolder is the working folder and
 * program folder and whose config subfolder is the settings root. Also writes fixture files,
 * aborting on any failure.
 */
#include "tests/fuzz/fuzz_support.h"
#include "platform/files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString fuzz_folder()
{
    // The static makes setup run only once. The QTemporaryDir is never deleted, so its folder
    // lasts the whole run.
    static QTemporaryDir *const folder = [] {
        auto *made = new QTemporaryDir;
        const QString work = made->filePath(QStringLiteral("work"));
        QDir().mkpath(work);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(made->filePath(QStringLiteral("config"))));
        QDir::setCurrent(work);
        set_program_folder(work + QLatin1Char('/'));
        return made;
    }();
    return folder->filePath(QStringLiteral("work"));
}

void put_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write also aborts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the fixture %s\n", qPrintable(path));
        std::abort();
    }
}
