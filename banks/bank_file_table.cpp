/*
 * Turns a parsed bank_data into a bank_table, the shape of the built-in banks, by keeping the bank
 * itself and laying views over its texts. The rows and category views live in the object's own
 * vectors, and the table's spans point at those, so the object must stay where it was built.
 */
#include "banks/bank_file_table.h"
#include <algorithm>

namespace {

template <size_t N>
std::array<QStringView, N> views(const QStringList &texts)
{
    // Slots past the list's end stay empty views; the real count is kept beside the array.
    std::array<QStringView, N> out{};
    for (size_t i = 0; i < N && i < static_cast<size_t>(texts.size()); ++i)
        out[i] = texts[static_cast<qsizetype>(i)];
    return out;
}

question_row row_of(const bank_question &q)
{
    question_row row{};
    row.kind = q.kind;
    row.category = q.category;
    row.text = q.text;
    row.answers = views<6>(q.answers);
    // Counts are capped at the array sizes, so a longer list loses its tail; eight correct numbers
    // would keep the first six.
    row.answer_count = static_cast<int>(std::min<qsizetype>(q.answers.size(), 6));
    for (size_t i = 0; i < 6 && i < q.correct.size(); ++i)
        row.correct[i] = q.correct[i];
    row.correct_count = static_cast<int>(std::min<size_t>(q.correct.size(), 6));
    row.explanation = q.explanation;
    row.reference = q.reference;
    row.clue = q.clue;
    row.diagram = views<3>(q.diagram);
    row.diagram_count = static_cast<int>(std::min<qsizetype>(q.diagram.size(), 3));
    row.exhibit = views<3>(q.exhibit);
    row.exhibit_count = static_cast<int>(std::min<qsizetype>(q.exhibit.size(), 3));
    row.tutor_id = q.tutor_id;
    return row;
}

} // namespace

bank_file_table::bank_file_table(bank_data bank) : bank_(std::move(bank))
{
    // Views are taken from the member bank_, not from the moved-from parameter, so they point into
    // texts this object owns.
    const bank_data &b = bank_;
    for (const QString &name : b.categories)
        categories_.push_back(name);
    for (const bank_question &q : b.questions)
        questions_.push_back(row_of(q));
    // lasting_texts is false because the texts go with this object, so load_bank copies them.
    table_ = {b.test_id, b.catalogue_id, b.test_name, b.test_title, b.release, b.description, b.author_email, b.feedback_email,
              categories_, questions_, false};
}
