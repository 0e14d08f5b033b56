// The "Advanced Options" tab (modes, timer, Save Settings, Flash Cards and the categories
// they ask) and the study-saver tab's spinners.
#include "setup/pick_a_quiz_window.h"
#include "setup/study_saver_tab.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "quiz/selection.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <cstdlib>

option_values pick_a_quiz_window::read_options() const
{
    option_values v;
    v.answer_when_wrong = check_value(answer_when_wrong);
    v.answer_when_right = check_value(answer_when_right);
    v.timeron = check_value(timeron);
    v.timeamount = timeamount->text();
    v.random_questions = check_value(random_questions);
    v.random_answers = check_value(random_answers);
    v.scoregraph = check_value(scoregraph);
    v.backb = check_value(backb);
    v.showhowmanyanswers = check_value(showhowmanyanswers);
    v.chkEmbed = check_value(chkEmbed);
    v.chkRadio = check_value(chkRadio);
    return v;
}

void pick_a_quiz_window::learning_mode()
{
    step(silent, [this] { timeamount->setText(QStringLiteral("30")); });
    step(silent, [this] { timeron->setChecked(false); });
    step(silent, [this] { answer_when_wrong->setChecked(true); });
    step(silent, [this] { answer_when_right->setChecked(false); });
    step(silent, [this] { random_questions->setChecked(true); });
    step(silent, [this] { random_answers->setChecked(true); });
    step(silent, [this] { scoregraph->setChecked(true); });
    step(silent, [this] { backb->setChecked(true); });
    step(silent, [] {
        message_box(QStringLiteral("User Settings have been changed to enhance learning."), buttons::ok, QStringLiteral("User Settings"));
    });
}

void pick_a_quiz_window::simulator_mode()
{
    step(silent, [this] { timeamount->setText(QStringLiteral("60")); });
    step(silent, [this] { timeron->setChecked(true); });
    step(silent, [this] { answer_when_wrong->setChecked(false); });
    step(silent, [this] { answer_when_right->setChecked(false); });
    step(silent, [this] { random_questions->setChecked(true); });
    step(silent, [this] { random_answers->setChecked(true); });
    step(silent, [this] { backb->setChecked(false); });
    step(silent, [this] { scoregraph->setChecked(false); });
    step(silent, [] { message_box(QStringLiteral("User Settings have been changed to simulate the actual exam.")); });
}

void pick_a_quiz_window::timeron_click()
{
    step(silent, [this] {
        const bool timed = timeron->isChecked();
        timeamount->setVisible(timed);
        timeamountlabel->setVisible(timed);
        VScroll1->setVisible(timed);
    });
}

// The bar keeps its own position: whatever the box shows, an arrow press puts
// 200 minus the bar's value there (value 199 is 1 minute, 0 is 200).
void pick_a_quiz_window::minute_scroll_change(int value)
{
    step(silent, [&] { timeamount->setText(plain(std::abs(200 - value))); });
}

void pick_a_quiz_window::save_settings()
{
    try {
        save_option_settings(read_options());
    } catch (const app_error &) {
        step(silent, [] {
            message_box(QStringLiteral("User Settings could not be saved: the settings folder \"%1\" cannot be written.")
                            .arg(QDir::toNativeSeparators(settings_folder())));
        });
        return;
    }
    step(silent, [] { message_box(QStringLiteral("User Settings have been saved.")); });
}

void pick_a_quiz_window::show_flash_cards()
{
    // Before the message box: closing it activates this screen, which refills the lists.
    step(silent, [this] { choose_flash_card_categories(); });
    step(silent, [] {
        message_box(QStringLiteral("Flash Cards are an additional study tool included free with Kelvo Tests.  Flash Cards show you "
                                   "ONLY the question (no possible answers, exhibits, or diagrams).  NOTE:  Some questions may not "
                                   "make sense in this mode, which may require the use of regular testing mode."),
                    buttons::ok, QStringLiteral("Kelvo Flash Cards"));
    });
    step(silent, [] { forms::show(window_names::flash_cards); });
    step(silent, [this] { forms::unload(form_name()); });
}

// The flash cards' study mode asks only the categories left in "Categories to Ask" when
// some were moved out: the category quiz list the chooser's start would set.
void pick_a_quiz_window::choose_flash_card_categories()
{
    const bool some_chosen = lst_cats_to_ask->count() > 0 && lst_cats_not_to_ask->count() > 0;
    category_table.category_quiz = some_chosen ? vb_true : vb_false;
    category_table.cat_selected.fill(vb_false);
    QStringList names;
    for (int i = 0; some_chosen && i < lst_cats_to_ask->count(); ++i)
        names << lst_cats_to_ask->item(i)->text();
    mark_selected_categories(names);
}

// Each arrow steps the number shown by one; the bar is then put back on that number so
// that it never runs out of room.
void pick_a_quiz_window::saver_spinner_change(QScrollBar *bar, vb_label *shown, int value)
{
    step(silent, [&] {
        const int current = cint(val(shown->text()));
        const int next = spinner_step(current, value < current);
        shown->setText(plain(next));
        const QSignalBlocker block(bar);
        bar->setValue(next);
    });
}
