// The result files exercise programs leave ("out.ini" in the program folder, "OUT.ini",
// "Sims/OUT.ini"): whatever they hold, grading gives right or wrong and goes on.
#include "tests/fuzz/fuzz_support.h"
#include "runner/grading.h"
#include "banks/globals.h"
#include "banks/records.h"
#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = fuzz_folder() + QLatin1Char('/');
    FuzzedDataProvider provider(data, size);
    app_state.app_dir = folder;
    // Each exercise's marker and the way its page is answered.
    static const char *const exercises[][2] = {
        {"xxsim", "Sim"}, {"xxxdnd", "Drag_Drop"}, {"xxxmssim", "MS_Sim"}, {"xxxmssim2", "MS_Sim2"}, {"winsim", "WinSim"}};
    const auto &exercise = exercises[provider.ConsumeIntegralInRange<int>(0, 4)];
    const QString marker = QString::fromLatin1(exercise[0]);
    question_record record;
    record.qid = 1;
    record.kind = QStringLiteral("single_answer");
    record.diagram[1] = marker;
    // A simulator lab's checks, "[key]expected" or "key=expected", come from the input too.
    for (int k = 1; k <= 3; ++k)
        record.answer[k] = text_of(provider.ConsumeRandomLengthString(24));
    const QByteArray content = bytes_of(provider.ConsumeRemainingBytesAsString());
    QDir().mkpath(folder + QStringLiteral("Sims"));
    for (const char *name : {"out.ini", "OUT.ini", "Sims/OUT.ini"})
        put_file(folder + QString::fromLatin1(name), content);

    question_table[1] = record;
    const int verdict = grade_question({1, 1, record, QString::fromLatin1(exercise[1]), 0});
    FUZZ_CHECK(verdict == verdict_right || verdict == verdict_wrong, "right or wrong");
    FUZZ_CHECK(question_table[1].result == (verdict == verdict_right ? 1 : 2), "the question is marked");
    return 0;
}
