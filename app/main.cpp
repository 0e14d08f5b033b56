#include "app/startup.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    set_command_line(arguments.join(QLatin1Char(' ')));
    prepare_web_engine();
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    register_program_windows();
    forms::on_last_window_gone([] { end_program(); });
    start_program();
    return application.exec();
}
