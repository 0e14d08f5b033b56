// The results file as the next quiz reads it: whatever the file holds, at most 1000 values
// come back, each a whole number the file can hold again, and what is written from them
// reads back the same.
#include "tests/fuzz/fuzz_support.h"
#include "quiz/student_files.h"
#include "banks/globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = results_file_values(bytes_of(data, size));
    FUZZ_CHECK(values.size() <= 1000, "at most one value per question");
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = q <= values.size() ? values[q - 1] : QStringLiteral("0");
    const QByteArray written = results_file_content(); // raises on a value no file holds
    const QStringList again = results_file_values(written);
    FUZZ_CHECK(again.size() == 1000, "a line per question");
    for (int q = 1; q <= 1000; ++q)
        FUZZ_CHECK(again[q - 1] == quiz.last_results[q], "written reads back the same");
    return 0;
}
