#include "flashcards/card_text.h"
#include "banks/bank_text.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/text.h"

QString question_card_text(int question, const QString &text)
{
    return QStringLiteral("Question # ") + str(question) + crlf + plain_text(text, text_lines::kept);
}

QString answer_card_text(const question_record &question, choices_shown shown)
{
    // Every typed answer a fill-in question accepts is worth showing; wrong choices only
    // when asked for, as the letters of the correct ones mean nothing without them.
    const bool fill_in = is_fill_in(question.kind);
    QString text;
    for (int i = 1; i <= 6; ++i)
        if ((question.correct[i] != 0 || fill_in || shown == choices_shown::all) && !trim(question.answer[i]).isEmpty())
            text += crlf + answer_letter(i) + QStringLiteral(".) ") + plain_text(question.answer[i], text_lines::kept);
    text += crlf;
    text += crlf + QStringLiteral("Correct answer(s): ");
    for (int i = 1; i <= 6; ++i)
        if (question.correct[i] != 0)
            text += QLatin1Char(' ') + answer_letter(i);
    text += crlf + crlf + plain_text(question.explanation, text_lines::kept);
    return text;
}
