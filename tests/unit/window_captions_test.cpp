// Every window shows the whole caption of each label and button, with the fonts the
// program finds on this system.
#include "app/startup.h"
#include "flashcards/saver_cards.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window_names.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What of a control's caption does not show, as "control "caption" needs W x H px, has
// W x H"; empty when the caption shows whole. The room is the one the style draws the
// caption in.
QString clipped_caption(QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const auto report = [&](const QString &text, QSize needed, QSize room) {
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return QString();
        return QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6")
            .arg(control->objectName(), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        return report(label->text(), needed.size(), room.size());
    }
    if (auto *box = qobject_cast<QGroupBox *>(control)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QSize needed(metrics.horizontalAdvance(QString(box->title()).remove(QLatin1Char('&'))), metrics.height());
        const QSize room(std::min(label.right(), box->width()) - label.left(), label.height());
        return report(box->title(), needed, room);
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button || button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto *push = qobject_cast<QPushButton *>(button); push && (push->autoDefault() || push->isDefault()))
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    return report(button->text(), needed.size(), room.size());
}

// The captions of the window's labels and buttons that do not show whole; hidden ones
// count too, as the window shows them in other states (exhibit buttons, a feedback link).
QStringList clipped_captions(QWidget *window)
{
    QStringList clipped;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString what = clipped_caption(control);
        if (!what.isEmpty())
            clipped << what;
    }
    return clipped;
}

struct window_captions : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    QStringList clipped;

    void check(const QString &name)
    {
        form *window = forms::get(name);
        window->show();
        QTest::qWait(20);
        for (const QString &what : clipped_captions(window))
            clipped << name + QLatin1Char('.') + what;
    }
    template <class T>
    static T *control(const QString &window, const char *name)
    {
        T *found = forms::get(window)->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// Each window with its longest texts: the welcome screen with its feedback link, the setup
// screen's four tabs, a quiz of every question near its end (three-digit numbers and
// score), its answer and viewer windows, the results, and the flash cards in both modes.
TEST_F(window_captions, every_window_shows_its_whole_captions)
{
    set_test_screen_size(QSize(1024, 768));
    set_command_line(QStringLiteral("48101"));
    save_setting(keys::num_times, QStringLiteral("5"), QStringLiteral("48101"));
    save_setting(keys::survey_done, QStringLiteral("yes"), QStringLiteral("48101"));
    start_program();
    check(window_names::welcome);
    check(window_names::about);
    forms::unload(window_names::about);
    check(window_names::loading);
    forms::unload(window_names::loading);

    auto *tabs = control<QTabWidget>(window_names::setup, "SSTab1");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        check(window_names::setup);
    }
    tabs->setCurrentIndex(0);
    // The answer window is looked at by itself: a grading does not open it.
    control<QCheckBox>(window_names::setup, "answer_when_wrong")->setChecked(false);
    control<QRadioButton>(window_names::setup, "which_quiz(5)")->click();
    control<QPushButton>(window_names::setup, "Command1")->click();
    ASSERT_TRUE(forms::is_loaded(window_names::question));
    ASSERT_GT(quiz.quiz_length, 300);
    for (int p = 1; p < quiz.quiz_length - 2; ++p)
        question_table[question_at(p)].result = 1;
    quiz.current_position = quiz.quiz_length - 2;
    control<QPushButton>(window_names::question, "cmd_buttons(0)")->click();
    ASSERT_EQ(control<QLabel>(window_names::question, "question_number")->text().toStdString(), str(quiz.quiz_length - 1).toStdString());
    check(window_names::question);
    check(window_names::answer);
    forms::unload(window_names::answer);
    check(window_names::exhibit);
    check(window_names::diagram);
    forms::find(window_names::question)->findChild<QAction *>(QStringLiteral("menu_quittest"))->trigger();
    check(window_names::results);

    check(window_names::flash_cards);
    forms::unload(window_names::flash_cards);
    app_state.flash_card_start = 1;
    form *saver = forms::get(window_names::flash_cards);
    auto *cards = saver->findChild<window_timer *>(QStringLiteral("FadeTimer"));
    // On to card 100, its answers shown.
    const saver_timing timing;
    for (int tick = 0; tick < 99 * (timing.cycle_length() + 1) + timing.aspeed + 4; ++tick)
        emit cards->tick();
    ASSERT_EQ(control<QLabel>(window_names::flash_cards, "lblQuestnum")->text().toStdString(), " 100. ");
    check(window_names::flash_cards);

    clipped.removeDuplicates();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

// A caption that changes as the program runs (the live score of a long quiz) and outgrows
// its label is drawn smaller; a caption that fits has the label's own font again.
TEST(fitting_caption, a_caption_wider_than_its_label_is_drawn_smaller_until_it_fits)
{
    QLabel label;
    label.setObjectName(QStringLiteral("score"));
    label.setGeometry(0, 0, 49, 17);
    set_font(&label, QStringLiteral("Arial"), 8.25, true);
    set_fitting_caption(&label, QStringLiteral(" 1000/ 1000"));
    EXPECT_LT(label.font().pointSizeF(), 8.25);
    EXPECT_EQ(clipped_caption(&label).toStdString(), "");
    set_fitting_caption(&label, QStringLiteral(" 1/ 2"));
    EXPECT_EQ(label.font().pointSizeF(), 8.25);
    EXPECT_EQ(label.text(), QStringLiteral(" 1/ 2"));
}

} // namespace
