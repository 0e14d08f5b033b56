// The score history read back to add an entry: line 1 stays, the entry becomes line 2, and
// every byte after line 1 follows as it was. Also the results list's line numbers, read
// back from any text.
#include "tests/fuzz/fuzz_support.h"
#include "results/history.h"
#include "results/score_report.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray old = bytes_of(data, size);
    const QByteArray updated = history_with_entry(old, QStringLiteral("header"), QStringLiteral("entry"));
    qsizetype end = 0;
    while (end < old.size() && old[end] != '\r' && old[end] != '\n')
        ++end;
    qsizetype rest = end;
    if (rest < old.size() && old[rest] == '\r')
        ++rest;
    if (rest < old.size() && old[rest] == '\n')
        ++rest;
    const QByteArray first = old.isEmpty() ? QByteArray("header") : old.left(end);
    FUZZ_CHECK(updated.startsWith(first + "\r\nentry\r\n"), "the header, then the entry");
    FUZZ_CHECK(updated.mid(first.size() + 9).startsWith(old.mid(rest)), "every older byte follows unchanged");
    FUZZ_CHECK(updated.endsWith('\n') || updated.endsWith('\r'), "the last line is ended");

    step(silent, [&] { position_of_line(QString::fromUtf8(old)); });
    return 0;
}
