/*
 * Reads the command line with QCommandLineParser into a command_options value. It also builds the
 * help and version texts. Only -h/--help and -v/--version are declared. Positional arguments such
 * as the test ID pass through without complaint and are not read here.
 */
#include "app/command_options.h"
#include "banks/known_banks.h"
#include <QCommandLineParser>

namespace {
// QCommandLineParser::parse treats the first element as the program's name, so this is put in
// front of the real arguments.
const QString program_name = QStringLiteral("vexo");
}

command_options parse_command_options(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-xyz" is named whole in the error, not as the three options x, y and z.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    command_options options;
    // A parse error wins over everything, and help wins over version, so "-h -v" prints help.
    // After an error, what stays run and only error is set.
    if (!parser.parse(QStringList{program_name} + arguments))
        options.error = parser.errorText();
    else if (parser.isSet(help))
        options.what = command_options::request::help;
    else if (parser.isSet(version))
        options.what = command_options::request::version;
    return options;
}

QString help_text()
{
    QString tests;
    // IDs for which find_bank finds no table are left out of the list.
    for (const QString &id : built_in_test_ids())
        if (const bank_table *bank = find_bank(id))
            tests += QStringLiteral("  %1  %2\n").arg(id, bank->test_title.toString());
    // Both strings go into one arg call, so a "%" inside the test list is not taken as a further
    // placeholder.
    return QStringLiteral("Usage: %1 TEST-ID\n"
                          "Starts a practice test and shows its welcome screen.\n"
                          "\n"
                          "Tests:\n"
                          "%2"
                          "\n"
                          "Options:\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "\n"
                          "The student's files are kept in $XDG_DATA_HOME/vexo (~/.local/share/vexo), the\n"
                          "settings in $XDG_CONFIG_HOME/vexo. See vexo(1), also for the study saver.\n")
        .arg(program_name, tests);
}

QString version_text()
{
    // VEXO_VERSION must be defined as a string literal when building.
    return program_name + QLatin1Char(' ') + QStringLiteral(VEXO_VERSION) + QLatin1Char('\n');
}
