// Unit tests run with an application object, as the program's code expects one, in a
// working folder, settings store and cache of their own, and in the C locale, so that
// dates and times read the same wherever they run.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef VEXO_WINDOW_TESTS
#include "app/startup.h"
#include "platform/html_view.h"
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    QTemporaryDir sandbox;
    QDir(sandbox.path()).mkpath(QStringLiteral("work"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("cache"))));
    QDir::setCurrent(sandbox.filePath(QStringLiteral("work")));
#ifdef VEXO_WINDOW_TESTS
    prepare_web_engine();
#endif
    QApplication application(argc, argv);
#ifdef VEXO_WINDOW_TESTS
    register_program_windows();
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
