// The text and number rules on any text: numeric values, number texts, whole numbers, and
// the student name's cleaning, whose result only ever holds blanks, digits and A to Z.
#include "tests/fuzz/fuzz_support.h"
#include "quiz/selection.h"
#include "quiz/student_files.h"
#include "platform/errors.h"
#include "platform/text.h"
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(bytes_of(data, size));
    const double value = val(text);
    if (std::isfinite(value)) {
        FUZZ_CHECK(value < 0 || str(value) == QLatin1Char(' ') + plain(value), "a sign space before a number not below 0");
        step(silent, [&] { FUZZ_CHECK(whole_number(value) == std::trunc(value), "the fraction dropped"); });
        step(silent, [&] { FUZZ_CHECK(int_part(value) == std::floor(value), "the largest whole number not above"); });
    }
    step(silent, [&] { cint(text); });
    step(silent, [&] { cint(value); });
    FUZZ_CHECK(trim(text) == ltrim(rtrim(text)), "trimming both ends");

    const QString name = cleaned_student_name(text);
    FUZZ_CHECK(!name.isEmpty(), "never an empty name");
    for (const QChar c : name)
        FUZZ_CHECK(c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'), "only blanks, digits and A to Z");
    FUZZ_CHECK(name_has_files(name), "a cleaned name never reaches out of the working folder");
    return 0;
}
