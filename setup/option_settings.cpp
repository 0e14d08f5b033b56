/*
 * Moves the setup screen's quiz options between the settings store and the option globals. Reading
 * runs each statement through the guard on its own, so an unreadable value leaves its field or
 * global as it was and the rest are still read. Writing saves each option key in turn. The minute
 * text and the reread of the font size each run inside step(silent, ...), so their failure does
 * not stop the save.
 */
#include "setup/option_settings.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/text.h"
#include <cmath>

namespace {

// The minute box's text as a number; Type mismatch when the text is not one.
double number_in_text(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Text that does not parse fails, and so do infinity and NaN; blanks around the number are
    // ignored.
    if (!ok || !std::isfinite(value))
        raise_error(err_type_mismatch);
    return value;
}

void save(const setting_key &key, const QString &value)
{
    save_setting(key, value);
}

} // namespace

// Values meant for check boxes pass through here, so a stored 2 or -1 raises instead of reaching a
// box.
int check_box_value(int value)
{
    if (value != 0 && value != 1)
        raise_error(380, QStringLiteral("Invalid property value"));
    return value;
}

void load_stored_option_globals(const statement_guard &guard)
{
    guard([] { options.show_answer_when_wrong = stored_number(keys::answerwhenwrong); });
    guard([] { options.show_answer_when_right = stored_number(keys::answerwhenright); });
    guard([] { test_descriptor.put_answer = get_setting(keys::putanswer); });
    guard([] { app_state.embed_player = stored_integer(keys::EmbedWM); });
    // stored_radio is true only for a trimmed "1", and it is turned into the runtime's vb_true or
    // vb_false.
    guard([] { options.use_radio_buttons = stored_radio() ? vb_true : vb_false; });
}

option_values stored_option_values(const statement_guard &guard)
{
    option_values v;
    guard([&] { v.showhowmanyanswers = check_box_value(stored_integer(keys::show_answers)); });
    // This comes from the global set by load_stored_option_globals, so that must run first for the
    // value to reflect the store.
    v.chkRadio = options.use_radio_buttons == vb_true ? 1 : 0;
    bool saved = false;
    guard([&] { saved = options_saved(); });
    // Until Save Settings has written the marker, the remaining fields keep their design values.
    if (!saved)
        return v;
    guard([&] { v.timeamount = stored_minutes(); });
    guard([&] { v.timeron = check_box_value(stored_number(keys::timedtest)); });
    // These two also come from globals loaded by load_stored_option_globals, not from the store.
    guard([&] { v.answer_when_wrong = check_box_value(options.show_answer_when_wrong); });
    guard([&] { v.answer_when_right = check_box_value(options.show_answer_when_right); });
    guard([&] { v.random_questions = check_box_value(stored_number(keys::randomquestions1)); });
    guard([&] { v.random_answers = check_box_value(stored_number(keys::randomanswers1)); });
    guard([&] { v.backb = check_box_value(stored_number(keys::backb)); });
    guard([&] { v.scoregraph = check_box_value(stored_number(keys::scoregraph1)); });
    guard([&] { v.chkEmbed = check_box_value(app_state.embed_player); });
    return v;
}

void save_option_settings(const option_values &v)
{
    // The marker is written first, so options_saved reads true next time even if a later key
    // raises.
    save(keys::savesettings, QStringLiteral("saved"));
    save(keys::answerwhenwrong, str(v.answer_when_wrong));
    save(keys::answerwhenright, str(v.answer_when_right));
    save(keys::timedtest, str(v.timeron));
    // A minute text that is no number raises inside the step, and only this key is skipped.
    step(silent, [&] { save(keys::timedminutes, str(number_in_text(v.timeamount))); });
    save(keys::randomanswers1, str(v.random_answers));
    save(keys::randomquestions1, str(v.random_questions));
    save(keys::scoregraph1, str(v.scoregraph));
    save(keys::backb, str(v.backb));
    save(keys::show_answers, str(v.showhowmanyanswers));
    save(keys::radio, str(v.chkRadio));
    save(keys::EmbedWM, plain(v.chkEmbed));
    // The stored font size is read back and rewritten. If the read fails, font_size keeps its
    // earlier value, and that value is written if it is above 0; otherwise "12" is written.
    step(silent, [] { app_state.font_size = stored_integer(keys::savedfont); });
    save(keys::savedfont, app_state.font_size > 0 ? plain(app_state.font_size) : QStringLiteral("12"));
}

int stored_number(const setting_key &key)
{
    return cint(val(get_setting(key)));
}

int stored_integer(const setting_key &key)
{
    return cint(get_setting(key));
}

QString stored_minutes()
{
    return plain(val(get_setting(keys::timedminutes)));
}

bool stored_radio()
{
    // The value is trimmed first, so " 1 " counts too; an empty value gives false.
    return trim(get_setting(keys::radio)) == QLatin1String("1");
}

bool options_saved()
{
    // The comparison is exact: no trimming, and case matters.
    return get_setting(keys::savesettings) == QLatin1String("saved");
}
