#pragma once
// The texts of the manual flash cards. Bank texts are HTML fragments; the cards show them
// as plain text, their lines kept.
#include <QString>

struct question_record;

// "Question # " and the number with its sign space, CR LF, the question's text.
QString question_card_text(int question, const QString &text);
enum class choices_shown { correct_only, all };
// What "Show Answer" adds below the question: the correct answers (every accepted answer
// of a fill-in question), or every choice, the "Correct answer(s): " line and the
// explanation.
QString answer_card_text(const question_record &question, choices_shown shown = choices_shown::correct_only);
