#include "app/command_options.h"
#include "app/desktop_identity.h"
#include "app/startup.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const command_options options = parse_command_options(arguments);
    switch (options.what) {
    case command_options::request::help:
        std::fputs(qPrintable(help_text()), stdout);
        return 0;
    case command_options::request::version:
        std::fputs(qPrintable(version_text()), stdout);
        return 0;
    case command_options::request::run:
        break;
    }
    // A command line with an unknown option names no test: the program goes on to say so
    // in its own message, and a terminal user also reads why here.
    if (!options.error.isEmpty())
        std::fprintf(stderr, "vexo: %s\nTry 'vexo --help' for the test IDs and options.\n", qPrintable(options.error));

    set_command_line(arguments.join(QLatin1Char(' ')));
    prepare_web_engine();
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    register_program_windows();
    apply_desktop_identity(command_line());
    forms::on_last_window_gone([] { end_program(); });
    start_program();
    return application.exec();
}
