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
    if (!ok || !std::isfinite(value))
        raise_error(err_type_mismatch);
    return value;
}

void save(const setting_key &key, const QString &value)
{
    save_setting(key, value);
}

} // namespace

void save_option_settings(const option_values &v)
{
    save(keys::savesettings, QStringLiteral("saved"));
    save(keys::answerwhenwrong, str(v.answer_when_wrong));
    save(keys::answerwhenright, str(v.answer_when_right));
    save(keys::timedtest, str(v.timeron));
    step(silent, [&] { save(keys::timedminutes, str(number_in_text(v.timeamount))); });
    save(keys::randomanswers1, str(v.random_answers));
    save(keys::randomquestions1, str(v.random_questions));
    save(keys::scoregraph1, str(v.scoregraph));
    save(keys::backb, str(v.backb));
    save(keys::show_answers, str(v.showhowmanyanswers));
    save(keys::radio, str(v.chkRadio));
    save(keys::EmbedWM, plain(v.chkEmbed));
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
    return trim(get_setting(keys::radio)) == QLatin1String("1");
}

bool options_saved()
{
    return get_setting(keys::savesettings) == QLatin1String("saved");
}

void hand_over_options(const option_values &v)
{
    options.show_answer_when_right = v.answer_when_right ? 1 : 0;
    options.show_answer_when_wrong = v.answer_when_wrong ? 1 : 0;
    options.randomize_questions = v.random_questions;
    options.randomize_answers = v.random_answers;
    options.show_answer_count = v.showhowmanyanswers == 0 ? 0 : 1;
    app_state.embed_player = v.chkEmbed ? 1 : 0;
    options.back_button = v.backb;
    options.live_scoring = v.scoregraph;
}
