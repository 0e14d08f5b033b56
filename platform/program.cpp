#include "platform/program.h"
#include "platform/errors.h"
#include <QApplication>
#include <cstdlib>

namespace {
QString raw_command_line;
bool by_exception = false;
bool ended = false;
}

QString command_line()
{
    return raw_command_line;
}

void set_command_line(const QString &raw)
{
    raw_command_line = raw;
}

void end_process()
{
    ended = true;
    if (by_exception)
        throw program_ended{};
    std::fflush(nullptr);
    std::_Exit(0); // the web engine's teardown is not needed: every file is closed after use
}

void set_end_by_exception(bool enabled)
{
    by_exception = enabled;
}

bool program_has_ended()
{
    return ended;
}

void clear_program_ended()
{
    ended = false;
}
