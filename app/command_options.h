#pragma once
// What a terminal user may ask of the command besides a test: --help and --version print
// and end the program. Any other argument beginning with "-" is an unknown option: it is
// named on the terminal, and the command line then names no test, which the program
// answers with its own message.
#include <QString>
#include <QStringList>

struct command_options {
    enum class request { run, help, version };
    request what = request::run;
    QString error; // empty, or what is wrong with the options, for the terminal
};

// The arguments as given after the program's name.
command_options parse_command_options(const QStringList &arguments);
QString help_text();
QString version_text();
