// The flash-card presenter's window in both modes, on a bank set up in the records.
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// The text box hands its lines back joined by \n, so an expected card written with \r\n is put in
// that form first.
QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Each test gets a sandboxed program whose dialogs are recorded. The title is the one lblTestinfo
// shows, and the screen is 1152 x 864, which the saver tests take as 17280 x 12960 twips. Ending
// the program throws program_ended, which ends_program catches.
struct flashcards_presenter : testing::Test {
    program_sandbox sandbox;
    void SetUp() override
    {
        test_descriptor.test_title = QStringLiteral("Practice Test 9");
        set_test_screen_size(QSize(1152, 864));
        set_end_by_exception(true);
    }

    // Appends a question as the bank's next number. The count goes up first, so the first call
    // fills slot 1; the kind is multi_answer and the explanation "Explained.", the text every
    // answer card in these tests ends with.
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

    // The start value is set before forms::get so the window comes up in the mode the test wants:
    // 0 gives the manual cards and 1 the saver.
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
    // Emits the fade timer's tick signal directly, so a test steps the saver one tick at a time
    // without waiting on real time.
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
        // Only program_ended is caught; any other exception still fails the test.
        try {
            action();
        } catch (const program_ended &) {
            return true;
        }
        return false;
    }
};

// The question's markup is read as a page reads it: &lt; and &gt; become < and >, and <br> becomes
// a line end. The saver's Frame1 stays hidden in manual mode, and the button's first press appends
// the answer card beneath the question.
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

// The window is shown and made active first, since focus only moves within an active window. Mouse
// focus on the text box must pass on to the button and drop the selection.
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

// Each card takes two presses, answer then next. Its second line is the question text, and sorting
// the five seen checks that each question came once, whatever the shuffle.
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

// Each case resets the program and adds one question of that many characters, so the size follows
// the saver's screen-class and length rules. 720 x 480 is class 0, for which the rules give no
// size, and the labels are expected at 26.25.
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
        // Unloaded so the next case loads a fresh window.
        forms::unload(QStringLiteral("sec_form"));
    }
}

// Answer 4 is empty, so epsilon after it must never be shown, though it has text.
TEST_F(flashcards_presenter, saver_shows_answers_up_to_the_first_empty_one_and_highlights_the_correct)
{
    add_question(QStringLiteral("Which &lt;two&gt;?"),
                 {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"), QString(), QStringLiteral("epsilon")}, {1, 3});
    form *window = load(1);
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestnum"))->text(), QStringLiteral(" 1. "));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblQuestion"))->text(), QStringLiteral("Which <two>?"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblTestinfo"))->text(), QStringLiteral("Practice Test 9"));
    // Six ticks reach the default moment at which the answers show, in white.
    card_ticks(window, 6);
    QStringList captions;
    for (int i = 1; i <= 6; ++i)
        captions << control<QLabel>(window, QStringLiteral("lblAnswer(%1)").arg(i))->text();
    EXPECT_EQ(captions, (QStringList{"A.  alpha", "B.  beta", "C.  gamma", "", "", ""}));
    auto *first = control<QLabel>(window, QStringLiteral("lblAnswer(1)"));
    auto *second = control<QLabel>(window, QStringLiteral("lblAnswer(2)"));
    EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Labels stack with 300 twips between one's bottom and the next one's top, the gap answer_tops
    // keeps.
    EXPECT_EQ(twips_geometry(second).y(), twips_geometry(first).y() + twips_geometry(first).height() + 300);
    // Six more, twelve in all, reach the highlight: correct answers on green, the rest on black.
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
    // 17280 − 2 × 1570 = 14140, held at whole pixels as 14130, which is 942 pixels.
    EXPECT_EQ(answer.width(), 14130);
    // The panel 30 twips in from the bottom right corner.
    const QRect panel = twips_geometry(control<QWidget>(window, QStringLiteral("Picture1")));
    // A QRect's right and bottom are inclusive, hence + 1 to reach the edge: 17280 − 30 and 12960
    // − 30.
    EXPECT_EQ(panel.right() + 1, 17250);
    EXPECT_EQ(panel.bottom() + 1, 12930);
}

// The saver blanks the cursor with an override cursor, and its unload must take that cursor off
// again.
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
    // Sends a mouse move with no button held to the saver's canvas.
    const auto move_to = [canvas](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    };
    EXPECT_FALSE(ends_program([&] { move_to({300, 200}); }));
    // A second event at the same point is no move, so the saver goes on.
    EXPECT_FALSE(ends_program([&] { move_to({300, 200}); }));
    EXPECT_TRUE(forms::is_loaded(QStringLiteral("sec_form")));
    // One pixel is 15 twips, past the 5 that end the saver, which then is unloaded with its cursor
    // restored.
    EXPECT_TRUE(ends_program([&] { move_to({301, 200}); }));
    EXPECT_FALSE(forms::is_loaded(QStringLiteral("sec_form")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(flashcards_presenter, any_key_ends_the_saver)
{
    // Each round adds a question and loads a new window. Shift pressed alone counts as a key too.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Shift}) {
        add_question(QStringLiteral("Q"));
        form *window = load(1);
        auto *panel = control<QWidget>(window, QStringLiteral("Picture1"));
        EXPECT_TRUE(ends_program([&] { QTest::sendKeyEvent(QTest::Press, panel, key, QString(), Qt::NoModifier); })) << key;
        EXPECT_FALSE(forms::is_loaded(QStringLiteral("sec_form")));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // So that the next round starts from a program not yet ended.
        clear_program_ended();
    }
}

// Study mode, with the student's study file in a working folder of the test's own.
struct flashcards_study_mode : flashcards_presenter {
    // Gives each test its own working folder, where the relative path of the study file lands.
    temporary_working_folder folder;
    void SetUp() override
    {
        // The test id and the student name make up the study file's name, the name in capitals.
        // The fixed clock gives the day the due dates are read against, and each of the four
        // questions has its first answer right.
        flashcards_presenter::SetUp();
        test_descriptor.test_id = QStringLiteral("48101");
        quiz.student_name = QStringLiteral("ann"); // as typed on the setup screen
        use_test_clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        for (int n = 1; n <= 4; ++n)
            add_question(QStringLiteral("Q%1").arg(n), {QStringLiteral("right %1").arg(n), QStringLiteral("wrong %1").arg(n)}, {1});
    }
    static void put_file(const QByteArray &text)
    {
        QFile file(QStringLiteral("48101.ANN.cards"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray study_file()
    {
        QFile file(QStringLiteral("48101.ANN.cards"));
        // An empty array when the file is missing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString text_of(form *window) { return control<QPlainTextEdit>(window, QStringLiteral("Text1"))->toPlainText(); }
    static QString counter(form *window) { return control<QLabel>(window, QStringLiteral("lbl_study_counter"))->text(); }
    static QPushButton *rating(form *window, int i) { return control<QPushButton>(window, QStringLiteral("cmd_rating(%1)").arg(i)); }
    // A line counts as bold by its first fragment's format; empty lines are skipped, as they have
    // no fragment.
    static QStringList bold_lines(form *window)
    {
        QStringList bold;
        const QTextDocument *card = control<QPlainTextEdit>(window, QStringLiteral("Text1"))->document();
        for (QTextBlock block = card->begin(); block.isValid(); block = block.next())
            if (!block.begin().atEnd() && block.begin().fragment().charFormat().font().bold())
                bold << block.text();
        return bold;
    }
    static void key(form *window, Qt::Key key)
    {
        // Sends a press and a release to whatever holds the focus, or to the window when nothing
        // does, as a keyboard would.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(), Qt::NoModifier);
    }
};

TEST_F(flashcards_study_mode, off_the_presenter_is_as_before_until_the_student_turns_it_on_which_is_remembered)
{
    form *window = load(0);
    auto *box = control<QCheckBox>(window, QStringLiteral("chk_study_mode"));
    auto *text = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
    const QString manual_card = text->toPlainText();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isHidden());
    for (const char *name : {"lbl_study_counter", "cmd_previous", "cmd_show_answer", "cmd_rating(3)"})
        EXPECT_TRUE(control<QWidget>(window, QString::fromLatin1(name))->isHidden()) << name;
    EXPECT_FALSE(control<QWidget>(window, QStringLiteral("cmd_main"))->isHidden());
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    box->click();
    // Turning study mode on writes the file's two header lines at once, and the counter counts all
    // four questions as new.
    EXPECT_EQ(study_file(), QByteArray("vexo-cards 1\r\nstudy-mode 1\r\n"));
    EXPECT_TRUE(control<QWidget>(window, QStringLiteral("cmd_main"))->isHidden());
    EXPECT_FALSE(control<QWidget>(window, QStringLiteral("cmd_show_answer"))->isHidden());
    EXPECT_EQ(counter(window), QStringLiteral("Card 1 \u00b7 0 due today \u00b7 4 new"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Question #  1\nQ1"));
    // Easier to read: only the card's first line is bold; a title bar to move and close it by.
    EXPECT_FALSE(text->font().bold());
    EXPECT_EQ(bold_lines(window), QStringList{"Question #  1"});
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // laid out for one size

    // Off again: the presenter's own card, font and border, and the file says so.
    box->click();
    EXPECT_EQ(study_file(), QByteArray("vexo-cards 1\r\nstudy-mode 0\r\n"));
    EXPECT_EQ(text->toPlainText(), manual_card);
    EXPECT_TRUE(control<QWidget>(window, QStringLiteral("cmd_show_answer"))->isHidden());
    EXPECT_FALSE(control<QWidget>(window, QStringLiteral("cmd_main"))->isHidden());
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(window->minimumSize(), window->maximumSize());

    // Remembered for the student.
    box->click();
    forms::unload(QStringLiteral("sec_form"));
    // Reloading reads the file again, so the box comes back checked.
    window = load(0);
    EXPECT_TRUE(control<QCheckBox>(window, QStringLiteral("chk_study_mode"))->isChecked());
    EXPECT_EQ(counter(window), QStringLiteral("Card 1 \u00b7 0 due today \u00b7 4 new"));
}

TEST_F(flashcards_study_mode, due_cards_come_first_and_each_is_rated_after_its_answer)
{
    // Card 3 was due yesterday, card 2 is due tomorrow; cards 1 and 4 are new.
    put_file("vexo-cards 1\r\nstudy-mode 1\r\ncard 2 2026-01-06 1 250 1\r\ncard 3 2026-01-04 6 250 2\r\n");
    form *window = load(0);
    // Card 3, due yesterday, counts as due today and comes first. Card 2, due tomorrow, counts in
    // neither figure, and the new cards 1 and 4 follow in number order.
    EXPECT_EQ(counter(window), QStringLiteral("Card 1 \u00b7 1 due today \u00b7 2 new"));
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  3\nQ3"));
    key(window, Qt::Key_3); // no rating before the answer
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  3\nQ3"));

    // Space shows the answer. Its bold lines are the card's first line, the correct choice and the
    // letter line.
    key(window, Qt::Key_Space);
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  3\nQ3\n\nA.) right 3\nB.) wrong 3\n\nCorrect answer(s):  A\n\nExplained."));
    EXPECT_EQ(bold_lines(window), (QStringList{"Question #  3", "A.) right 3", "Correct answer(s):  A"}));
    EXPECT_TRUE(control<QWidget>(window, QStringLiteral("cmd_show_answer"))->isHidden());
    EXPECT_FALSE(rating(window, 1)->isHidden());

    key(window, Qt::Key_4); // Easy: 6 days x 2.5 x 1.3 = 20 days
    // A card line reads: number, due day, interval in days, ease in hundredths and a count. Easy
    // takes card 3 from 6 days and ease 250 to 20 days, ease 265 and count 3, due 20 days after
    // today.
    EXPECT_EQ(study_file(), QByteArray("vexo-cards 1\r\nstudy-mode 1\r\ncard 2 2026-01-06 1 250 1\r\ncard 3 2026-01-25 20 265 3\r\n"));
    EXPECT_EQ(counter(window), QStringLiteral("Card 2 \u00b7 0 due today \u00b7 2 new"));
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  1\nQ1"));

    key(window, Qt::Key_Return); // the answer
    key(window, Qt::Key_Return); // Good
    // A new card rated Good gets 1 day, ease 250 and count 1, due tomorrow.
    EXPECT_TRUE(study_file().contains("card 1 2026-01-06 1 250 1\r\n"));
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  4\nQ4"));

    // A click into the card first (the text box hands the focus on, its cursor on the bold
    // first line): the next card's text does not take that bold over.
    QFocusEvent click_in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(control<QPlainTextEdit>(window, QStringLiteral("Text1")), &click_in);
    // Back to card 1, rated Good: shown answered, and Again in its place brings it back.
    control<QPushButton>(window, QStringLiteral("cmd_previous"))->click();
    EXPECT_TRUE(text_of(window).contains(QStringLiteral("Correct answer(s):  A")));
    EXPECT_EQ(bold_lines(window), (QStringList{"Question #  1", "A.) right 1", "Correct answer(s):  A"}));
    EXPECT_TRUE(rating(window, 3)->isChecked());
    EXPECT_FALSE(rating(window, 1)->isChecked());
    rating(window, 1)->click();
    // Again sets the interval to 0 with the card due today, the ease to 250 − 20 = 230 and the
    // count to 0.
    EXPECT_TRUE(study_file().contains("card 1 2026-01-05 0 230 0\r\n"));
    // Card 1 is due today again, so the due count is 1 and only card 4 is left new.
    EXPECT_EQ(counter(window), QStringLiteral("Card 3 \u00b7 1 due today \u00b7 1 new"));

    // Enter acts as Return. It shows the answer, then 2 rates card 4 Hard; card 1 comes back as
    // due, and two Enters rate it Good.
    key(window, Qt::Key_Enter);
    key(window, Qt::Key_2); // card 4: Hard
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  1\nQ1"));
    key(window, Qt::Key_Enter);
    key(window, Qt::Key_Enter);
    // With nothing left for today the counter drops its card number, the card names the next due
    // day, and the answer button is disabled.
    EXPECT_EQ(counter(window), QStringLiteral("0 due today \u00b7 0 new"));
    EXPECT_EQ(text_of(window), QStringLiteral("All cards due today are done.\n\nThe next cards are due on Tuesday 6 January 2026."));
    EXPECT_FALSE(control<QWidget>(window, QStringLiteral("cmd_show_answer"))->isEnabled());
}

TEST_F(flashcards_study_mode, a_study_file_that_cannot_be_read_is_set_aside_and_the_student_told)
{
    // The card line lacks its last field, which is enough to make the file unreadable.
    put_file("vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-04 6 250\r\n");
    form *window = load(0);
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages.front().text,
              QStringLiteral("Your flash-card study file \"48101.ANN.cards\" could not be read, so your cards start afresh.  "
                             "The file was kept as \"48101.ANN.cards.bad\"."));
    EXPECT_FALSE(QFile::exists(QStringLiteral("48101.ANN.cards")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.ANN.cards.bad")));
    // Starting afresh also leaves study mode off.
    EXPECT_FALSE(control<QCheckBox>(window, QStringLiteral("chk_study_mode"))->isChecked());
}

TEST_F(flashcards_study_mode, a_study_file_that_cannot_be_saved_is_told_once)
{
    // A folder at the file's path: the load raises no message, and each save fails.
    QDir().mkdir(QStringLiteral("48101.ANN.cards")); // nothing can replace a folder
    form *window = load(0);
    EXPECT_TRUE(sandbox.dialogs.messages.empty());
    control<QCheckBox>(window, QStringLiteral("chk_study_mode"))->click();
    key(window, Qt::Key_Space);
    key(window, Qt::Key_3);
    // Turning the mode on and rating a card both save and both fail, yet the student is told only
    // once.
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages.front().text,
              QStringLiteral("Your flash-card study could not be saved in \"48101.ANN.cards\".  Check that the folder can be written to."));
    // The cards go on.
    EXPECT_EQ(text_of(window), QStringLiteral("Question #  2\nQ2"));
}

// The saver takes the student from the stored setting rather than from the setup screen.
TEST_F(flashcards_study_mode, saver_shows_the_due_cards_first_when_the_stored_student_studies)
{
    for (int n = 5; n <= 6; ++n)
        add_question(QStringLiteral("Q%1").arg(n), {QStringLiteral("a")}, {1});
    save_setting(keys::studentname, QStringLiteral("ANN"));
    put_file("vexo-cards 1\r\nstudy-mode 1\r\ncard 2 2026-01-06 1 250 1\r\ncard 3 2026-01-05 6 250 2\r\n"
             "card 5 2026-01-01 6 250 2\r\n");
    form *window = load(1);
    auto *number = control<QLabel>(window, QStringLiteral("lblQuestnum"));
    QStringList shown{number->text()};
    for (int card = 1; card < 8; ++card) {
        // Sixteen ticks carry the default timing through one card to the next.
        card_ticks(window, 16);
        shown << number->text();
    }
    // The due cards 5 and 3 come first, the longer overdue one first here. The rest follow in
    // number order, 1, 2, 4, 6, with card 2, not yet due, among them, and then the round starts
    // again with 5 and 3.
    EXPECT_EQ(shown, (QStringList{" 5. ", " 3. ", " 1. ", " 2. ", " 4. ", " 6. ", " 5. ", " 3. "}));

    // Study mode off: the cards in their own order.
    forms::unload(QStringLiteral("sec_form"));
    // Rewritten after the unload so the next load reads study mode off, and card 5 no longer comes
    // first.
    put_file("vexo-cards 1\r\nstudy-mode 0\r\ncard 5 2026-01-01 6 250 2\r\n");
    EXPECT_EQ(control<QLabel>(load(1), QStringLiteral("lblQuestnum"))->text(), QStringLiteral(" 1. "));
}

} // namespace
