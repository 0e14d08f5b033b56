/*
 * Classifies questions by plain string comparisons on their kind and diagram marker, and turns
 * answer places into letters by counting on from 'A'.
 */
#include "banks/question_kinds.h"

bool is_fill_in(const QString &kind)
{
    // A kind shorter than four letters is compared whole, so it never matches.
    return kind.left(4).toUpper() == QLatin1String("FILL");
}

bool is_exercise_marker(const QString &name)
{
    return graded_by_exercise_program(name) || name == QLatin1String("winsim");
}

bool graded_by_exercise_program(const QString &marker)
{
    return marker == QLatin1String("xxxdnd") || marker == QLatin1String("xxsim") || marker == QLatin1String("xxxmssim")
        || marker == QLatin1String("xxxmssim2");
}

QString answer_letter(int place)
{
    return QString(QChar(u'A' + place - 1));
}
