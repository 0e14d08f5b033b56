// A bank in its file format: refused with a reason, or loaded into the records whole.
#include "tests/fuzz/fuzz_support.h"
#include "banks/bank_data.h"
#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    bank_data bank;
    try {
        bank = parse_bank(bytes_of(data, size));
    } catch (const std::runtime_error &) {
        return 0;
    }
    FUZZ_CHECK(bank.questions.size() <= 900, "a bank holds at most 900 questions");
    FUZZ_CHECK(bank.categories.size() <= 150, "at most 150 categories");
    // Loaded as a test's bank file is: made into the tables the records load from, in place of
    // the built-in bank with its test ID.
    use_fixture_bank(bytes_of(data, size));
    const bank_table *table = find_bank(bank.test_id);
    if (!table)
        return 0;
    load_bank(*table);
    FUZZ_CHECK(test_descriptor.question_count == static_cast<int>(bank.questions.size()), "every question loaded");
    for (int q = 1; q <= test_descriptor.question_count; ++q)
        FUZZ_CHECK(question_table[q].text == bank.questions[q - 1].text, "each question in its slot");
    return 0;
}
