// INI files: the look-up of exercise result files and the settings store, with the
// conversions every stored value goes through. Nothing read may crash or overflow; a
// value is one line, and the look-up gives at most 59 characters.
#include "tests/fuzz/fuzz_support.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "setup/option_settings.h"
#include <QDir>

namespace {
// Every conversion the program makes of a stored text; each may refuse (raise), none may
// do anything else.
void convert(const QString &text)
{
    step(silent, [&] { cint(text); });
    step(silent, [&] { cint(val(text)); });
    step(silent, [&] { whole_number(val(text)); });
    step(silent, [&] { whole_number(val(text) + 1); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = fuzz_folder();
    FuzzedDataProvider provider(data, size);
    const QString section = text_of(provider.ConsumeRandomLengthString(16));
    const QString key = text_of(provider.ConsumeRandomLengthString(16));
    const QByteArray content = bytes_of(provider.ConsumeRemainingBytesAsString());

    if (const std::optional<QString> value = ini_value_in(content, section, key)) {
        FUZZ_CHECK(!value->contains(QLatin1Char('\n')), "a value is one line");
        convert(*value);
    }
    // An exercise program's result file in the program folder, through the look-up.
    put_file(folder + QStringLiteral("/out.ini"), content);
    const QString looked_up = read_exercise_value(section, key);
    FUZZ_CHECK(looked_up.size() <= 59, "the look-up's buffer holds 59 characters");
    convert(looked_up);

    // The same bytes as the settings store's file, read as the setup screen and the
    // question window read it.
    QDir().mkpath(settings_folder());
    put_file(settings_folder() + QStringLiteral("/zuzevevez.ini"), content);
    step(silent, [] { stored_number(keys::answerwhenwrong); });
    step(silent, [] { stored_integer(keys::show_answers); });
    step(silent, [] { check_box_value(stored_number(keys::timedtest)); });
    convert(get_setting(keys::savedfont));
    convert(stored_minutes());
    stored_radio();
    options_saved();
    convert(get_setting(QStringLiteral("zuzevevez"), section, key));
    return 0;
}
