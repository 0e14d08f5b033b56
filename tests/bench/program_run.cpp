#include "tests/bench/program_run.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef VEXO_PROGRAM_DIR
#define VEXO_PROGRAM_DIR ""
#endif

void prepare_program_run()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The run's folder lives as long as the process, which ends without unwinding.
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("cache"))));
    QDir::setCurrent(folder.path());
}

QString built_program_folder()
{
    return QStringLiteral(VEXO_PROGRAM_DIR "/");
}
