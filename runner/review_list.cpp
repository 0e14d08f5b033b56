/*
 * Builds the question overview's rows from the quiz's positions. Each position is mapped to its
 * question through question_at, and that question's record in question_table supplies the text,
 * the answer state and the result. position_answered is the one test of "answered" shared by
 * review_rows, positions_awaiting_grading and finish_question, so changing it changes the list,
 * what Finish grades and the counts in its question together.
 */
#include "runner/review_list.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/text.h"
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// Text of at most this length is kept whole; longer text keeps its first 69 characters, trimmed,
// plus one ellipsis, so a cut start is never over 70 characters.
constexpr int text_start_length = 70;

// The HTML goes through a document fragment so tags and entities become plain text, and simplified
// then collapses every run of whitespace into one space.
QString plain_start(const QString &html)
{
    // A picture comes out as an object character: the words alone are listed.
    const QString words = QTextDocumentFragment::fromHtml(html).toPlainText().remove(QChar::ObjectReplacementCharacter).simplified();
    if (words.size() <= text_start_length)
        return words;
    return words.left(text_start_length - 1).trimmed() + QChar(u'\u2026');
}

} // namespace

bool position_answered(int position)
{
    const question_record &slot = question_table[question_at(position)];
    // A question graded in its own program counts as answered only through a result of 1 or 2; its
    // typed text and choices are not looked at.
    if (graded_by_exercise_program(slot.diagram[1]))
        return slot.result == 1 || slot.result == 2;
    if (!trim(slot.typed_answer).isEmpty())
        return true;
    // Choice slots are numbered 1 to 6, and any single one set to 1 is enough.
    for (int k = 1; k <= 6; ++k)
        if (slot.chosen[k] == 1)
            return true;
    return false;
}

std::vector<int> positions_awaiting_grading()
{
    std::vector<int> positions;
    for (int position = 1; position <= quiz.quiz_length; ++position) {
        const int result = question_table[question_at(position)].result;
        // Only positions flagged as ungraded qualify; among them a blank one is still taken when
        // it already holds a result of 1 or 2.
        if (quiz.answer_ungraded[position] != 0 && (position_answered(position) || result == 1 || result == 2))
            positions.push_back(position);
    }
    return positions;
}

std::vector<review_row> review_rows(review_filter filter)
{
    std::vector<review_row> rows;
    for (int position = 1; position <= quiz.quiz_length; ++position) {
        review_row row{position, plain_start(question_table[question_at(position)].text), position_answered(position),
                       quiz.marked[position] != 0};
        // Rows are built first and then dropped: unanswered keeps rows not answered, marked keeps
        // marked rows, and all keeps every row.
        if ((filter == review_filter::unanswered && row.answered) || (filter == review_filter::marked && !row.marked))
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString finish_question()
{
    const std::vector<review_row> rows = review_rows(review_filter::all);
    // Both counts run over the unfiltered rows, whatever filter the panel shows.
    const auto unanswered = std::count_if(rows.begin(), rows.end(), [](const review_row &r) { return !r.answered; });
    const auto marked = std::count_if(rows.begin(), rows.end(), [](const review_row &r) { return r.marked; });
    return QStringLiteral("%1 unanswered, %2 marked. End and grade the quiz now?").arg(unanswered).arg(marked);
}
