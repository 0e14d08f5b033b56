#include "banks/known_banks.h"
#include "banks/bank_data.h"
#include <map>
#include <vector>

namespace {

// A bank file in the shape of the tables, over the texts it holds.
struct fixture {
    bank_data bank;
    std::vector<QStringView> categories;
    std::vector<question_row> questions;
    bank_table table{};
};

template <size_t N>
std::array<QStringView, N> views(const QStringList &texts)
{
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

// Made in place: the views point into the fixture's own texts.
void make_table(fixture &f)
{
    const bank_data &b = f.bank;
    for (const QString &name : b.categories)
        f.categories.push_back(name);
    for (const bank_question &q : b.questions)
        f.questions.push_back(row_of(q));
    f.table = {b.test_id, b.catalogue_id, b.test_name, b.test_title, b.release, b.description, b.author_email, b.feedback_email,
               f.categories, f.questions, false};
}

std::map<QString, fixture> &fixtures()
{
    static std::map<QString, fixture> table;
    return table;
}

} // namespace

const bank_table *find_bank(const QString &test_id)
{
    for (const bank_table &table : compiled_banks()) {
        if (table.test_id != test_id)
            continue;
        const auto it = fixtures().find(test_id);
        return it == fixtures().end() ? &table : &it->second.table;
    }
    return nullptr;
}

QStringList built_in_test_ids()
{
    QStringList ids;
    for (const bank_table &table : compiled_banks())
        ids << table.test_id.toString();
    return ids;
}

void use_fixture_bank(const QByteArray &json)
{
    bank_data bank = parse_bank(json);
    const QString id = bank.test_id;
    fixtures().erase(id);
    fixture &made = fixtures()[id];
    made.bank = std::move(bank);
    make_table(made);
}

void clear_fixture_banks()
{
    fixtures().clear();
}
