#include "app/startup.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/program.h"

void start_program()
{
    forms::get(QStringLiteral("Welcome"));
    forms::show(QStringLiteral("Welcome"));
}

void end_program()
{
    for (const char *name : {"About1", "Diagram", "Exhibit", "finalscore", "pick_a_quiz", "quest3", "sec_form", "theanswer", "Welcome"})
        step(silent, [&] { forms::unload(QString::fromLatin1(name)); });
    end_process();
}
