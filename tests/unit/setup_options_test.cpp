/*
 * Tests for saving, reading back and handing over the quiz options, and for the study saver tab's
 * settings. Each case gets a settings store of its own through the sandbox fixture.
 * save_option_settings writes an option_values record to the stored keys, most of them as a blank
 * followed by the number. The stored_* readers turn that text back into numbers, flags and
 * minutes. hand_over_options copies the record into the options and app_state globals.
 */
#include "setup/option_settings.h"
#include "setup/study_saver_tab.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>

namespace {

// A settings store of its own for each case.
struct setup_options : testing::Test {
    program_sandbox sandbox;
    // Passes "<absent>" as the default, so a key that was never written reads as that text rather
    // than as an empty string.
    static QString stored(const setting_key &key) { return get_setting(QString::fromLatin1(key.application), QString::fromLatin1(key.section), QString::fromLatin1(key.key), QStringLiteral("<absent>")); }
};

TEST_F(setup_options, save_settings_writes_each_key_in_its_form)
{
    option_values v; // the design defaults
    v.random_questions = 1;
    v.timeron = 1;
    v.timeamount = QStringLiteral("45");
    v.chkEmbed = 1;
    save_option_settings(v);
    // These are the stored forms: the numeric flags carry a leading blank, while EmbedWM and
    // savedfont do not, and savedfont comes out as 12 although v sets no font.
    const std::pair<setting_key, const char *> expected[] = {
        {keys::savesettings, "saved"}, {keys::answerwhenwrong, " 1"}, {keys::answerwhenright, " 0"},
        {keys::timedtest, " 1"},       {keys::timedminutes, " 45"},   {keys::randomanswers1, " 1"},
        {keys::randomquestions1, " 1"}, {keys::scoregraph1, " 1"},    {keys::backb, " 1"},
        {keys::show_answers, " 1"},    {keys::radio, " 1"},           {keys::EmbedWM, "1"},
        {keys::savedfont, "12"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(stored(key), QString::fromLatin1(value)) << key.key;
}

TEST_F(setup_options, a_minute_text_that_is_no_number_keeps_the_stored_minutes)
{
    // A stored " 20" is put in first, so the check below can see that the unreadable minutes leave
    // it in place instead of overwriting or clearing it.
    save_setting(keys::timedminutes, QStringLiteral(" 20"));
    option_values v;
    v.timeamount = QStringLiteral("abc");
    // Set to 0 so that the key's stored " 0" shows the save went on past the bad minutes.
    v.answer_when_wrong = 0;
    save_option_settings(v);
    EXPECT_EQ(stored(keys::timedminutes), QStringLiteral(" 20"));
    EXPECT_EQ(stored(keys::answerwhenwrong), QStringLiteral(" 0")); // the keys after it are written
    EXPECT_EQ(stored(keys::EmbedWM), QStringLiteral("0"));
}

TEST_F(setup_options, save_settings_rewrites_the_font_size)
{
    // Each pair is the stored font size before the save and after it, with app_state.font_size at
    // 0 each time: a positive 14 stays, while zero, a negative number or text that is no number
    // becomes 12.
    const std::pair<const char *, const char *> cases[] = {{"14", "14"}, {"0", "12"}, {"-3", "12"}, {"abc", "12"}};
    for (const auto &[before, after] : cases) {
        app_state.font_size = 0;
        save_setting(keys::savedfont, QString::fromLatin1(before));
        save_option_settings({});
        EXPECT_EQ(stored(keys::savedfont), QString::fromLatin1(after)) << before;
    }
}

TEST_F(setup_options, stored_values_read_back_as_the_load_reads_them)
{
    EXPECT_EQ(stored_number(keys::answerwhenwrong), 0); // absent
    EXPECT_THROW(stored_integer(keys::show_answers), app_error); // empty text cannot convert
    EXPECT_TRUE(stored_radio());                                 // default "1"
    EXPECT_FALSE(options_saved());

    // Values written by hand: stored_number takes "1" without the leading blank, and
    // stored_integer and stored_minutes take the blank-led form. stored_radio counts " 1 ", with
    // blanks on both sides, as set.
    save_setting(keys::answerwhenwrong, QStringLiteral("1")); // hand-edited, without the blank
    save_setting(keys::show_answers, QStringLiteral(" 0"));
    save_setting(keys::timedminutes, QStringLiteral(" 45"));
    save_setting(keys::radio, QStringLiteral(" 0"));
    EXPECT_EQ(stored_number(keys::answerwhenwrong), 1);
    EXPECT_EQ(stored_integer(keys::show_answers), 0);
    EXPECT_EQ(stored_minutes(), QStringLiteral("45"));
    EXPECT_FALSE(stored_radio());
    save_setting(keys::radio, QStringLiteral(" 1 "));
    EXPECT_TRUE(stored_radio());
}

TEST_F(setup_options, the_hand_over_sets_the_option_globals)
{
    // wrong, right, shuffled questions, shuffled answers, answer count, player, Back, live score
    using globals = std::array<int, 8>;
    // Runs hand_over_options and gathers the eight globals in the order the comment above names
    // them, so one comparison checks all of them.
    const auto handed_over = [](const option_values &v) {
        hand_over_options(v);
        return globals{options.show_answer_when_wrong, options.show_answer_when_right, options.randomize_questions, options.randomize_answers,
                       options.show_answer_count, app_state.embed_player, options.back_button, options.live_scoring};
    };
    EXPECT_EQ(handed_over({}), (globals{1, 0, 0, 1, 1, 0, 1, 1})); // the tab's design
    // Every option is flipped from its default, so each global has to follow its own field; for
    // example, chkEmbed 1 gives app_state.embed_player 1.
    option_values flipped;
    flipped.answer_when_wrong = 0;
    flipped.answer_when_right = 1;
    flipped.random_questions = 1;
    flipped.random_answers = 0;
    flipped.showhowmanyanswers = 0;
    flipped.chkEmbed = 1;
    flipped.backb = 0;
    flipped.scoregraph = 0;
    EXPECT_EQ(handed_over(flipped), (globals{0, 1, 1, 0, 0, 1, 0, 0}));
}

TEST_F(setup_options, study_saver_spinners_and_configuration)
{
    // Each step is the shown value, the direction and the result: 3 goes to 4 up and to 2 down,
    // and 1 down stays 1.
    const std::tuple<int, bool, int> steps[] = {{3, true, 4}, {3, false, 2}, {1, false, 1}, {2, false, 1}};
    for (const auto &[shown, up, after] : steps)
        EXPECT_EQ(spinner_step(shown, up), after) << shown << (up ? " up" : " down");

    // The two speeds are stored as plain numbers and the random flag as "1" or "0", none with the
    // leading blank the option keys use.
    save_saver_configuration(5, 10, true);
    EXPECT_EQ(stored(keys::aspeed), QStringLiteral("5"));
    EXPECT_EQ(stored(keys::cspeed), QStringLiteral("10"));
    EXPECT_EQ(stored(keys::RandQuestions), QStringLiteral("1"));
    save_saver_configuration(3, 6, false);
    EXPECT_EQ(stored(keys::RandQuestions), QStringLiteral("0"));
}

} // namespace
