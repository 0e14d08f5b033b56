#include "banks/known_banks.h"
#include "banks/bank_tables.h"
#include <map>

namespace {

// A text of the tables, shared rather than copied: the tables live as long as the program.
QString shared_text(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

template <size_t N>
QStringList shared_texts(const std::array<QStringView, N> &texts, int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << shared_text(texts[static_cast<size_t>(i)]);
    return list;
}

bank_data bank_of(const compiled_bank &table)
{
    bank_data bank;
    bank.test_id = shared_text(table.test_id);
    bank.catalogue_id = shared_text(table.catalogue_id);
    bank.test_name = shared_text(table.test_name);
    bank.test_title = shared_text(table.test_title);
    bank.release = shared_text(table.release);
    bank.description = shared_text(table.description);
    bank.author_email = shared_text(table.author_email);
    bank.feedback_email = shared_text(table.feedback_email);
    for (QStringView name : table.categories)
        bank.categories << shared_text(name);
    bank.questions.reserve(table.questions.size());
    for (const compiled_question &q : table.questions) {
        bank_question &out = bank.questions.emplace_back();
        out.kind = shared_text(q.kind);
        out.category = q.category;
        out.text = shared_text(q.text);
        out.answers = shared_texts(q.answers, q.answer_count);
        out.correct.assign(q.correct.begin(), q.correct.begin() + q.correct_count);
        out.explanation = shared_text(q.explanation);
        out.reference = shared_text(q.reference);
        out.clue = shared_text(q.clue);
        out.diagram = shared_texts(q.diagram, q.diagram_count);
        out.exhibit = shared_texts(q.exhibit, q.exhibit_count);
        out.tutor_id = shared_text(q.tutor_id);
    }
    return bank;
}

std::map<QString, bank_data> &fixtures()
{
    static std::map<QString, bank_data> table;
    return table;
}

const compiled_bank *compiled_bank_of(const QString &test_id)
{
    for (const compiled_bank &table : compiled_banks())
        if (table.test_id == test_id)
            return &table;
    return nullptr;
}

// Each built-in bank is made when first asked for: a run uses one.
const bank_data &built_in(const compiled_bank &table)
{
    static std::map<QString, bank_data> made;
    const QString id = shared_text(table.test_id);
    auto it = made.find(id);
    if (it == made.end())
        it = made.emplace(id, bank_of(table)).first;
    return it->second;
}

} // namespace

const bank_data *find_bank(const QString &test_id)
{
    const compiled_bank *table = compiled_bank_of(test_id);
    if (!table)
        return nullptr;
    if (auto it = fixtures().find(test_id); it != fixtures().end())
        return &it->second;
    return &built_in(*table);
}

QStringList built_in_test_ids()
{
    QStringList ids;
    for (const compiled_bank &table : compiled_banks())
        ids << table.test_id.toString();
    return ids;
}

void use_fixture_bank(const QByteArray &json)
{
    bank_data bank = parse_bank(json);
    const QString id = bank.test_id;
    fixtures().insert_or_assign(id, std::move(bank));
}

void clear_fixture_banks()
{
    fixtures().clear();
}
