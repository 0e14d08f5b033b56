// The command line: the options a terminal user may give, and the test ID the raw line is
// reduced to, which holds no lower-case "a" or "p" and names a built-in bank or none.
#include "tests/fuzz/fuzz_support.h"
#include "app/command_options.h"
#include "banks/bank_data.h"
#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromUtf8(bytes_of(data, size));
    const QString id = test_id_from_command_line(raw);
    FUZZ_CHECK(!id.contains(QLatin1Char('a')) && !id.contains(QLatin1Char('p')), "lower-case a and p are ignored");
    FUZZ_CHECK(id.size() <= raw.size(), "nothing is added");
    FUZZ_CHECK(!find_bank(id) || built_in_test_ids().contains(id), "only a built-in test names a bank");
    const command_options options = parse_command_options(raw.split(QLatin1Char('\0')));
    FUZZ_CHECK(options.what == command_options::request::run || options.error.isEmpty(), "help or version only when valid");
    return 0;
}
