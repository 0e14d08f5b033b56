/*
 * Looks banks up by test ID among the compiled banks. A test may install a parsed bank file, which
 * find_bank then returns in place of the compiled bank of the same ID. Installed banks live in a
 * function-local map until they are replaced or cleared.
 */
#include "banks/known_banks.h"
#include "banks/bank_file_table.h"
#include <map>
#include <memory>

namespace {

std::map<QString, std::unique_ptr<bank_file_table>> &fixtures()
{
    static std::map<QString, std::unique_ptr<bank_file_table>> table;
    return table;
}

} // namespace

const bank_table *find_bank(const QString &test_id)
{
    for (const bank_table &table : compiled_banks()) {
        if (table.test_id != test_id)
            continue;
        const auto it = fixtures().find(test_id);
        // A fixture is found only when a compiled bank has its ID. The pointer lasts until that
        // fixture is replaced or cleared.
        return it == fixtures().end() ? &table : &it->second->table();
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
    // parse_bank throws before the map is touched, so a bad file leaves the fixtures as they were.
    bank_data bank = parse_bank(json);
    const QString id = bank.test_id;
    fixtures()[id] = std::make_unique<bank_file_table>(std::move(bank));
}

void clear_fixture_banks()
{
    fixtures().clear();
}
