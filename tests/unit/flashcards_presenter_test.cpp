// The flash-card presenter's window in both modes, on a bank set up in the records.
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "tests/support/program_sandbox.h"
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

struct flashcards_presenter : testing::Test {
    program_sandbox sandbox;
    void SetUp() override
    {
        test_descriptor.test_title = QStringLiteral("Practice Test 9");
        set_test_screen_size(QSize(1152, 864));
        set_end_by_exception(true);
    }

    static question_record &add_question(const QString &text, std::vector<QString> answers = {}, std::vector<int> correct = {})
    {
        const int n = ++test_descriptor.question_count;
        question_record &q = question_table[n];
        q.kind = QStringLiteral("multi_answer");
        q.text = text;
        for (int i = 1; i <= static_cast<int>(answers.size()); ++i)
            q.answer[i] = answers[i - 1];
        for (int c : correct)
            q.correct[c] = 1;
        q.explanation = QStringLiteral("Explained.");
        return q;
    }

    form *load(int flash_card_start)
    {
        app_state.flash_card_start = flash_card_start;
        return forms::get(QStringLiteral("sec_form"));
    }
    template <class T>
    static T *control(form *window, const QString &name)
    {
        auto *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void card_ticks(form *window, int count)
    {
        auto *timer = window->findChild<window_timer *>(QStringLiteral("FadeTimer"));
        ASSERT_NE(timer, nullptr);
        for (int i = 0; i < count; ++i)
            emit timer->tick();
    }
    // Runs an action that should end the program; true when it did.
    template <class F>
    static bool ends_program(F &&action)
    {
        try {
            action();
        } catch (const program_ended &) {
            return true;
        }
        return false;
    }
};

TEST_F(flashcards_presenter, manual_card_is_plain_text_and_the_answer_shows_the_correct_choices)
{
    add_question(QStringLiteral("Is 1 &lt; 2?<br>Pick two; a tag is written &lt;br&gt;."),
                 {QStringLiteral("one"), QStringLiteral("two &gt; one"), QStringLiteral("three"), QStringLiteral("four")}, {2, 4});
    form *window = load(0);
    auto *text = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
    auto *button = control<QPushButton>(window, QStringLiteral("cmd_main"));
    const QString question = QStringLiteral("Question #  1\r\nIs 1 < 2?\r\nPick two; a tag is written <br>.");
    EXPECT_EQ(text->toPlainText(), shown(question));
    EXPECT_EQ(button->text(), QStringLiteral("Show Answer"));
    EXPECT_TRUE(control<QWidget>(window, QStringLiteral("Frame1"))->isHidden());

    button->click();
    EXPECT_EQ(text->toPlainText(),
              shown(question + QStringLiteral("\r\nB.) two > one\r\nD.) four\r\n\r\nCorrect answer(s):  B D\r\n\r\nExplained.")));
    EXPECT_EQ(button->text(), QStringLiteral("Show Next Question"));
}

TEST_F(flashcards_presenter, manual_text_box_hands_the_focus_to_the_button)
{
    add_question(QStringLiteral("Q"));
    form *window = load(0);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *text = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
    text->selectAll();
    text->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(window, QStringLiteral("cmd_main")));
    EXPECT_FALSE(text->textCursor().hasSelection());
}

TEST_F(flashcards_presenter, manual_cards_come_in_a_shuffled_order_of_the_whole_bank)
{
    for (int n = 1; n <= 5; ++n)
        add_question(QStringLiteral("Q%1").arg(n), {QStringLiteral("a")}, {1});
    form *window = load(0);
    auto *text = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
    auto *button = control<QPushButton>(window, QStringLiteral("cmd_main"));
    QStringList seen;
    for (int card = 1; card <= 5; ++card) {
        if (card > 1)
            button->click(); // the next question; after the fifth would come the setup screen
        seen << text->toPlainText().section(QLatin1Char('\n'), 1, 1);
        button->click();
    }
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"Q1", "Q2", "Q3", "Q4", "Q5"}));
}

TEST_F(flashcards_presenter, saver_question_size_follows_its_length_and_the_screen_class)
{
    const struct {
        QSize screen;
        int length;
        double size;
    } cases[] = {{{1152, 864}, 50, 26}, {{1152, 864}, 51, 24}, {{1280, 720}, 140, 18}, {{800, 600}, 50, 16}, {{720, 480}, 50, 26.25}};
    for (const auto &c : cases) {
        reset_program_state();
        set_test_screen_size(c.screen);
        add_question(QString(c.length, QLatin1Char('x')));
        form *window = load(1);
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestion"))->font().pointSizeF(), c.size) << c.length;
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestnum"))->font().pointSizeF(), c.size) << c.length;
        forms::unload(QStringLiteral("sec_form"));
    }
}

TEST_F(flashcards_presenter, saver_shows_answers_up_to_the_first_empty_one_and_highlights_the_correct)
{
    add_question(QStringLiteral("Which &lt;two&gt;?"),
                 {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"), QString(), QStringLiteral("epsilon")}, {1, 3});
    form *window = load(1);
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestnum"))->text(), QStringLiteral(" 1. "));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestion"))->text(), QStringLiteral("Which <two>?"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblTestinfo"))->text(), QStringLiteral("Practice Test 9"));
    card_ticks(window, 6);
    QStringList captions;
    for (int i = 1; i <= 6; ++i)
        captions << control<QLabel>(window, QStringLiteral("lblAnswer(%1)").arg(i))->text();
    EXPECT_EQ(captions, (QStringList{"A.  alpha", "B.  beta", "C.  gamma", "", "", ""}));
    auto *first = control<QLabel>(window, QStringLiteral("lblAnswer(1)"));
    auto *second = control<QLabel>(window, QStringLiteral("lblAnswer(2)"));
    EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(twips_geometry(second).y(), twips_geometry(first).y() + twips_geometry(first).height() + 300);
    card_ticks(window, 6);
    EXPECT_EQ(first->palette().color(QPalette::Window), QColor(0, 204, 0));
    EXPECT_EQ(second->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(flashcards_presenter, saver_layout_spans_the_screen)
{
    add_question(QStringLiteral("Short?"), {QStringLiteral("a")}, {1});
    form *window = load(1);
    // 1152 x 864 pixels are 17280 x 12960 twips.
    const QRect frame = twips_geometry(control<QWidget>(window, QStringLiteral("Frame1")));
    EXPECT_EQ(frame, QRect(0, 0, 17280, 12960));
    // An eleventh of the width on either side of the answers: 1570 twips, 1560 in pixels.
    const QRect answer = twips_geometry(control<QLabel>(window, QStringLiteral("lblAnswer(1)")));
    EXPECT_EQ(answer.x(), 1560);
    EXPECT_EQ(answer.width(), 14130);
    // The panel 30 twips in from the bottom right corner.
    const QRect panel = twips_geometry(control<QWidget>(window, QStringLiteral("Picture1")));
    EXPECT_EQ(panel.right() + 1, 17250);
    EXPECT_EQ(panel.bottom() + 1, 12930);
}

TEST_F(flashcards_presenter, saver_hides_the_cursor_until_it_unloads)
{
    add_question(QStringLiteral("Q"));
    load(1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    forms::unload(QStringLiteral("sec_form"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    load(0); // manual mode leaves the cursor alone
    forms::unload(QStringLiteral("sec_form"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(flashcards_presenter, first_mouse_event_anchors_and_a_pixel_of_movement_ends_the_saver)
{
    add_question(QStringLiteral("Q"));
    form *window = load(1);
    auto *canvas = control<QWidget>(window, QStringLiteral("Frame1"));
    const auto move_to = [canvas](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    };
    EXPECT_FALSE(ends_program([&] { move_to({300, 200}); }));
    EXPECT_FALSE(ends_program([&] { move_to({300, 200}); }));
    EXPECT_TRUE(forms::is_loaded(QStringLiteral("sec_form")));
    EXPECT_TRUE(ends_program([&] { move_to({301, 200}); }));
    EXPECT_FALSE(forms::is_loaded(QStringLiteral("sec_form")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(flashcards_presenter, any_key_ends_the_saver)
{
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Shift}) {
        add_question(QStringLiteral("Q"));
        form *window = load(1);
        auto *panel = control<QWidget>(window, QStringLiteral("Picture1"));
        EXPECT_TRUE(ends_program([&] { QTest::sendKeyEvent(QTest::Press, panel, key, QString(), Qt::NoModifier); })) << key;
        EXPECT_FALSE(forms::is_loaded(QStringLiteral("sec_form")));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        clear_program_ended();
    }
}

} // namespace
