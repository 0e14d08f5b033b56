// The quiz journal read back: what is trusted writes out as read and reads back the same,
// and puts its quiz in place without an index outside the records.
#include "tests/fuzz/fuzz_support.h"
#include "quiz/quiz_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<quiz_journal> journal = parse_quiz_journal(bytes_of(data, size));
    if (!journal)
        return 0;
    const QByteArray text = journal_text(*journal);
    const std::optional<quiz_journal> again = parse_quiz_journal(text);
    FUZZ_CHECK(again && *again == *journal, "a trusted journal reads back as it was");
    FUZZ_CHECK(journal_text(*again) == text, "and writes out the same");
    restore_quiz_journal(*journal);
    return 0;
}
