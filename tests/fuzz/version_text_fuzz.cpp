// The update check's downloaded version text: read back through "Version.txt" as one line
// without quotes, and judged against the release without fault.
#include "tests/fuzz/fuzz_support.h"
#include "setup/update_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString downloaded = QString::fromUtf8(bytes_of(data, size));
    const QString version = version_in_download(downloaded);
    FUZZ_CHECK(!version.contains(QLatin1Char('"')), "the quotes are removed");
    FUZZ_CHECK(!version.contains(QLatin1Char('\n')) && !version.contains(QLatin1Char('\r')), "the version is one line");
    for (const char *release : {"5.12", "0", "", "1e308"})
        judge_version(version, QString::fromLatin1(release));
    return 0;
}
