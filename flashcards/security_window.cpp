/*
 * The presenter window runs in one of two modes, chosen in form_load. Manual mode steps through a
 * shuffled deck: each cmd_main click alternates between a question and its appended answer in
 * Text1. Saver mode covers the screen with Frame1 and its labels and is driven by two timers.
 * FadeTimer counts ticks through each card's cycle and acts at the moments moment_at names;
 * scrolllogo keeps the focus on the panel and slides it leftwards. Mouse movement over the canvas,
 * or any key, ends the saver and the process; study mode shares the manual widgets and restores
 * the card when turned off.
 */
#include "flashcards/security_window.h"
#include "banks/bank_text.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "flashcards/card_text.h"
#include "flashcards/presenter_artwork.h"
#include "flashcards/saver_widgets.h"
#include "flashcards/study_mode.h"
#include "manual_pages/manual_links.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window_names.h"
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor highlight_green = vb_color(0x00CC00);
const QString arial = QStringLiteral("Arial");
const QString sans = QStringLiteral("MS Sans Serif");

// Pixels for a twips position that may be negative (the panel leaves on the left).
int floor_px(int twips_value)
{
    // Rounds towards minus infinity: -1 twip gives -1 pixel, where plain integer division would
    // truncate to 0.
    return twips_value >= 0 ? twips_value / twips_per_pixel : -((-twips_value + twips_per_pixel - 1) / twips_per_pixel);
}

// A word-wrapped label that grows downwards with its text, its width kept.
void grow_to_text(QLabel *label)
{
    // A non-positive height from heightForWidth falls back to the size hint's height.
    const int height = label->heightForWidth(label->width());
    label->resize(label->width(), height > 0 ? height : label->sizeHint().height());
}

QLabel *saver_label(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *label = make<QLabel>(parent, name, left, top, width, height);
    // Bank texts arrive decoded: a "<" in them is a character, never the start of markup.
    label->setTextFormat(Qt::PlainText);
    set_fore_color(label, black);
    // Black on black keeps the text unseen until the fade-in moment sets its colour to white.
    set_back_color(label, black);
    // Movement over the texts is movement over the canvas, which ends the saver.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFrame *border_line(QWidget *parent, const QString &name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    set_back_color(line, black);
    return line;
}
} // namespace

security_window::security_window() : form(window_names::flash_cards)
{
    setWindowTitle(QStringLiteral("Flash Cards"));
    // Borderless and without a task-bar button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    // Only the window's own background: the text box and the buttons keep their colours.
    QPalette background = canvas->palette();
    background.setColor(QPalette::Window, vb_color(0xAB762E));
    canvas->setPalette(background);
    canvas->setAutoFillBackground(true);
    resize(px(9165), px(presenter_height));

    Text1 = make<QPlainTextEdit>(canvas, QStringLiteral("Text1"), 360, 480, 8415, 5655);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Flash card"));
    set_font(Text1, arial, 12, true);
    // The filter in eventFilter moves the focus away whenever the text box gains it.
    Text1->installEventFilter(this);
    cmd_main = make<QPushButton>(canvas, QStringLiteral("cmd_main"), 360, 6240, 2655, 495);
    cmd_main->setText(QStringLiteral("Question"));
    set_font(cmd_main, arial, 12, true);
    Command3 = make<QPushButton>(canvas, QStringLiteral("Command3"), 7200, 6240, 1575, 495);
    Command3->setText(QStringLiteral("Exit"));
    set_font(Command3, arial, 12, true);
    Label2 = make<QLabel>(canvas, QStringLiteral("Label2"), 2280, 0, 4095, 495);
    Label2->setText(QStringLiteral("Flash Cards"));
    Label2->setAlignment(Qt::AlignCenter);
    set_font(Label2, sans, 8.25);
    set_fore_color(Label2, white);
    lbl_manual_pages = make<manual_links_label>(canvas, QStringLiteral("lbl_manual_pages"), 4800, 6855, 3975, 375);
    lbl_manual_pages->setAlignment(Qt::AlignCenter);
    set_font(lbl_manual_pages, arial, 9, true);
    QPalette links = lbl_manual_pages->palette();
    links.setColor(QPalette::WindowText, white);
    links.setColor(QPalette::Link, QColor(255, 230, 128));
    lbl_manual_pages->setPalette(links);

    // The border of the borderless window: four lines 5 pixels wide along its edges.
    const int w = px(9165), h = px(presenter_height), t = 5;
    QList<QWidget *> border;
    // In order: top, bottom, left and right edges, each t pixels thick.
    for (const auto &[name, place] : {std::pair{"Line1", QRect(0, 0, w, t)}, std::pair{"Line2", QRect(0, h - t, w, t)},
                                      std::pair{"Line3", QRect(0, 0, t, h)}, std::pair{"Line4", QRect(w - t, 0, t, h)}}) {
        border << border_line(canvas, QString::fromLatin1(name));
        border.last()->setGeometry(place);
    }

    // Study mode is handed the manual-mode widgets, the border lines included.
    study_ = new study_mode({this, canvas, Text1, cmd_main, Command3, Label2, lbl_manual_pages, border});
    connect(study_, &study_mode::turned_off, this, [this] {
        // When study mode turns off, the current card is shown again. A question shows no manual
        // pages, because the reference belongs to the answer.
        Text1->setPlainText(card_text_);
        if (showing_question_)
            lbl_manual_pages->hide();
        else
            lbl_manual_pages->show_reference(question_table[card_question_].reference);
    });

    // The saver's canvas lies above everything of the manual mode.
    Frame1 = make<saver_canvas>(canvas, QStringLiteral("Frame1"), 0, 0, 9135, 6975);
    set_back_color(Frame1, black);
    lblQuestnum = saver_label(Frame1, QStringLiteral("lblQuestnum"), 480, 240, 1305, 660);
    lblQuestnum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    set_font(lblQuestnum, arial, 26.25, true);
    lblQuestion = saver_label(Frame1, QStringLiteral("lblQuestion"), 3000, 360, 5775, 660);
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_font(lblQuestion, arial, 26.25, true);
    for (int i = 1; i <= 6; ++i) {
        lblAnswer[i] = saver_label(Frame1, QStringLiteral("lblAnswer(%1)").arg(i), 1560 + 15 * (i - 1), 2520 + 600 * (i - 1), 6975, 495);
        lblAnswer[i]->setWordWrap(true);
        lblAnswer[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        set_font(lblAnswer[i], sans, 24);
    }
    Picture1 = make<saver_panel>(Frame1, QStringLiteral("Picture1"), 3960, 4440, 4815, 1815);
    // The picture is drawn at the panel's own size.
    Picture1->setPixmap(saver_panel_picture(Picture1->size()));
    // Mouse movement over the panel passes to the canvas, which ends the saver; the panel still
    // receives keys through its focus.
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1 = make<QLabel>(Picture1, QStringLiteral("Label1"), 480, 960, 1935, 255);
    Label1->setText(QStringLiteral("Showing Questions From:"));
    set_font(Label1, arial, 8.25);
    set_fore_color(Label1, QColor(255, 0, 0));
    lblTestinfo = make<QLabel>(Picture1, QStringLiteral("lblTestinfo"), 120, 1200, 4575, 255);
    lblTestinfo->setAlignment(Qt::AlignCenter);
    set_font(lblTestinfo, sans, 9.75, true);

    // load_saver_mode enables both timers, and form_unload disables them.
    FadeTimer = new window_timer(this, 1000);
    FadeTimer->setObjectName(QStringLiteral("FadeTimer"));
    scrolllogo = new window_timer(this, 20);
    scrolllogo->setObjectName(QStringLiteral("scrolllogo"));

    connect(cmd_main, &QPushButton::clicked, this, &security_window::cmd_main_click);
    connect(Command3, &QPushButton::clicked, this, &security_window::command3_click);
    connect(FadeTimer, &window_timer::tick, this, &security_window::fade_timer_tick);
    connect(scrolllogo, &window_timer::tick, this, &security_window::scrolllogo_tick);
    connect(Frame1, &saver_canvas::mouse_moved, this, &security_window::frame1_mouse_move);
    connect(Picture1, &saver_panel::key_pressed, this, &security_window::picture1_key_down);
}

void security_window::form_load()
{
    // Only a value of 1 selects saver mode; any other value loads manual mode.
    saver_mode_ = app_state.flash_card_start == 1;
    if (saver_mode_)
        load_saver_mode();
    else
        load_manual_mode();
}

void security_window::form_activate()
{
    if (saver_mode_)
        step(silent, [this] { lblTestinfo->setText(test_descriptor.test_title); });
    else
        step(silent, [this] { Frame1->hide(); });
}

void security_window::form_unload()
{
    // Stopping the timers keeps ticks from running on a window that is going away; the cursor is
    // restored if the saver hid it.
    FadeTimer->set_enabled(false);
    scrolllogo->set_enabled(false);
    show_cursor_once();
}

void security_window::form_resize()
{
    // Manual mode keeps its fixed layout.
    if (saver_mode_)
        step(silent, [this] { saver_layout(); });
}

bool security_window::eventFilter(QObject *watched, QEvent *event)
{
    // The text box is for reading: its selection goes and the button takes the focus.
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // The focus then moves to study mode's advance button when study mode is on, else to
        // cmd_main, so keys act on the card and not on the text.
        QTextCursor cursor = Text1->textCursor();
        cursor.clearSelection();
        Text1->setTextCursor(cursor);
        (study_->is_on() ? study_->advance_button() : cmd_main)->setFocus();
    }
    return form::eventFilter(watched, event);
}

void security_window::keyPressEvent(QKeyEvent *event)
{
    // A key that reaches the window while the panel lacks the focus ends the saver as well.
    if (saver_mode_)
        picture1_key_down();
    // In saver mode picture1_key_down never returns, because end_saver ends the process. Study
    // mode therefore sees keys only in manual mode.
    if (study_->key_pressed(event))
        return;
    form::keyPressEvent(event);
}

void security_window::closeEvent(QCloseEvent *event)
{
    // Study mode's title bar closes the cards as "Exit" does.
    if (study_->is_on()) {
        // The close is refused here; command3_click then shows the welcome window and unloads this
        // one.
        event->ignore();
        command3_click();
        return;
    }
    form::closeEvent(event);
}

// --- manual mode ---

void security_window::load_manual_mode()
{
    using log_contexts::security_load;
    step(security_load, [this] { centre_window(this); });
    // The deck holds every question of the test, shuffled once per load.
    step(security_load, [this] { card_count_ = test_descriptor.question_count; });
    step(security_load, [this] { shuffle_cards(card_order_, card_count_); });
    step(security_load, [this] { card_index_ = 1; });
    // showing_question_ is still false here, so this click shows the first question.
    step(security_load, [this] { cmd_main_click(); });
    // The window shows the card, not the saver's canvas, whether or not it is activated.
    step(security_load, [this] { Frame1->hide(); });
    // The student named on the setup screen may have left study mode on.
    step(silent, [this] { study_->load(quiz.student_name); });
}

void security_window::cmd_main_click()
{
    // With 3 cards, clicks show Q1, A1, Q2, A2, Q3 and A3. The seventh click finds card_index_ at
    // 4 and ends the deck.
    if (!showing_question_) {
        if (card_index_ > card_count_) {
            step(silent, [] { message_box(QStringLiteral("All flash cards completed"), buttons::ok, QStringLiteral("Flash Cards Completed")); });
            step(silent, [] { forms::show(window_names::setup); });
            step(silent, [this] { forms::unload(form_name()); });
            return;
        }
        // card_order_ maps a deck index to a question number.
        step(silent, [this] { card_question_ = card_order_[card_index_]; });
        step(silent, [this] { card_text_ = question_card_text(card_question_, question_table[card_question_].text); });
        step(silent, [this] { cmd_main->setText(QStringLiteral("Show Answer")); });
        step(silent, [this] { lbl_manual_pages->hide(); });
        showing_question_ = true;
    } else {
        // The answer is appended, so the question stays above it.
        step(silent, [this] { card_text_ += answer_card_text(question_table[card_question_]); });
        step(silent, [this] { cmd_main->setText(QStringLiteral("Show Next Question")); });
        step(silent, [this] { lbl_manual_pages->show_reference(question_table[card_question_].reference); });
        showing_question_ = false;
        // The index advances only after the answer, so card_question_ still names the card on
        // screen for the manual-pages reference.
        ++card_index_;
    }
    step(silent, [this] { Text1->setPlainText(card_text_); });
}

void security_window::command3_click()
{
    step(silent, [] { forms::show(window_names::welcome); });
    step(silent, [this] { forms::unload(form_name()); });
}

// --- saver mode ---

void security_window::load_saver_mode()
{
    using log_contexts::security_load;
    // Above every other window, the welcome window shown after it included.
    step(security_load, [this] { setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint); });
    step(security_load, [this] { screen_class_ = screen_class(screen_size()); });
    // A setting that is not a number leaves its default in place.
    step(security_load, [this] { timing_.aspeed = cint(get_setting(keys::aspeed)); });
    step(security_load, [this] { timing_.cspeed = cint(get_setting(keys::cspeed)); });
    // Any nonzero value shuffles the saver's questions.
    step(security_load, [this] { random_questions_ = cint(get_setting(keys::RandQuestions)); });
    step(security_load, [this] {
        FadeTimer->set_enabled(true);
        scrolllogo->set_enabled(true);
    });
    step(security_load, [this] {
        walk_.shuffled = random_questions_ != 0;
        if (walk_.shuffled) {
            randomize();
            card_count_ = test_descriptor.question_count;
            shuffle_cards(card_order_, card_count_);
            // walk_.position stays at its default 1, matching the order's first entry.
            walk_.question = card_order_[1];
        } else {
            // card_order_ is not filled for an unshuffled walk; prefer_due_cards_in_saver builds
            // its own sequence order.
            walk_.question = 1;
        }
    });
    // This runs before the first card is set up, so a reordered walk already applies to it.
    step(silent, [this] { prefer_due_cards_in_saver(); });
    step(security_load, [this] { set_up_saver_card(); });
    step(security_load, [this] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        // The flag lets show_cursor_once pair this one override with a single restore.
        cursor_hidden_ = true;
    });
    step(security_load, [this] { setWindowState(windowState() | Qt::WindowFullScreen); });
    step(security_load, [this] { saver_layout(); });
    step(security_load, [this] { lblTestinfo->setText(test_descriptor.test_title); });
    // The panel holds the focus so that the first key reaches it.
    step(security_load, [this] { Picture1->setFocus(); });
}

// With study mode on, the cards due today come first, then the rest as they would have.
void security_window::prefer_due_cards_in_saver()
{
    // The reorder works on a copy: card_order_ and walk_ change only when put_due_cards_first
    // reports a change.
    card_order_list order = card_order_;
    if (!walk_.shuffled)
        for (int i = order.first(); i <= order.last(); ++i)
            order[i] = i;
    if (!put_due_cards_first(order, test_descriptor.question_count))
        return;
    card_order_ = order;
    // The saver switches to a shuffled walk in whole cycles from position 1. next_saver_card then
    // follows the new order and wraps by modulo.
    walk_ = saver_walk{true, 1, order[1], true};
}

void security_window::set_up_saver_card()
{
    const question_record &question = question_table[walk_.question];
    // Class 0 keeps the current size; otherwise an 800 x 600 screen with a 60-character question
    // gives 14.
    if (const auto size = card_font_size(screen_class_, length_class(question.text.size()))) {
        set_font(lblQuestnum, arial, *size, true);
        set_font(lblQuestion, arial, *size, true);
    }
    lblQuestnum->setText(str(walk_.question) + QStringLiteral(". "));
    lblQuestion->setText(plain_text(question.text, text_lines::kept));
    // A question reaching past the screen is narrowed to end 100 twips short of it: left 3000 and
    // width 5775 on an 8000-twip screen become width 4900.
    const QRect place = twips_geometry(lblQuestion);
    const int screen_width = twips(screen_size().width());
    if (place.x() + place.width() > screen_width)
        lblQuestion->resize(px(screen_width - (place.x() + 100)), lblQuestion->height());
    // Re-stacking grows the question label to its new text, so the answers sit below it.
    stack_answers();
}

void security_window::show_answers()
{
    const question_record &question = question_table[walk_.question];
    int shown = 0;
    // Answers are shown in order up to the first empty one, at most six: with answers 1, 2 and 4
    // filled, only 1 and 2 appear.
    while (shown < 6 && !question.answer[shown + 1].isEmpty()) {
        ++shown;
        set_fore_color(lblAnswer[shown], white);
        lblAnswer[shown]->setText(answer_letter(shown) + QStringLiteral(".  ") + plain_text(question.answer[shown], text_lines::kept));
    }
    // Labels below the first empty answer hold nothing of an earlier card.
    for (int i = shown + 1; i <= 6; ++i)
        lblAnswer[i]->clear();
    // The longest of all six counts, including any after an empty one.
    int longest = 0;
    for (int i = 1; i <= 6; ++i)
        longest = std::max<int>(longest, question.answer[i].size());
    // All six labels share one size, chosen by the longest answer's class.
    if (const auto size = card_font_size(screen_class_, length_class(longest)))
        for (int i = 1; i <= 6; ++i)
            set_font(lblAnswer[i], sans, *size);
    // New text and fonts change the label heights, so the tops are computed again.
    stack_answers();
}

void security_window::highlight_correct_answers()
{
    const question_record &question = question_table[walk_.question];
    // The green stays until fade_out sets every background back to black.
    for (int i = 1; i <= 6; ++i)
        if (question.correct[i] != 0)
            set_back_color(lblAnswer[i], highlight_green);
}

void security_window::fade_out()
{
    // The texts stay in the labels; black on black only hides them until the next card replaces
    // them.
    for (QLabel *label : {lblQuestion, lblQuestnum})
        set_fore_color(label, black);
    for (int i = 1; i <= 6; ++i) {
        set_fore_color(lblAnswer[i], black);
        set_back_color(lblAnswer[i], black);
    }
}

void security_window::stack_answers()
{
    // Every label is grown to its text first, so the heights handed to answer_tops are current;
    // only the answers' vertical positions change.
    grow_to_text(lblQuestion);
    one_based<int, 6> heights;
    for (int i = 1; i <= 6; ++i) {
        grow_to_text(lblAnswer[i]);
        heights[i] = twips_geometry(lblAnswer[i]).height();
    }
    const QRect question = twips_geometry(lblQuestion);
    const one_based<int, 6> tops = answer_tops(question.y(), question.height(), heights);
    for (int i = 1; i <= 6; ++i)
        lblAnswer[i]->move(lblAnswer[i]->x(), px(tops[i]));
}

void security_window::saver_layout()
{
    // Guards against re-entry while the geometry calls below run.
    if (laying_out_)
        return;
    laying_out_ = true;
    const QSize screen = screen_size();
    const int width = twips(screen.width()), height = twips(screen.height());
    // Also where no window manager makes the window full screen.
    setGeometry(0, 0, screen.width(), screen.height());
    place(Frame1, 0, 0, width, height);
    Frame1->raise();
    // The question row starts 175 twips below the window's own top.
    const int top = twips_geometry(this).y() + 175;
    const QRect number = twips_geometry(lblQuestnum);
    place(lblQuestnum, 300, top, number.width(), number.height());
    const int question_left = 300 + number.width() + 30;
    // On a 15000-twip screen with a 1305-twip number, the question starts at 1635 and is 13300
    // wide; it ends at 14935, inside the screen, so no narrowing follows.
    int question_width = width - 1700;
    if (question_left + question_width > width)
        question_width = width - (question_left + 100);
    place(lblQuestion, question_left, top, question_width, twips_geometry(lblQuestion).height());
    // On the same 15000-twip screen, the margin is 1363 on each side and the answers are 12274
    // wide.
    const int margin = width / 11;
    for (int i = 1; i <= 6; ++i)
        place(lblAnswer[i], margin, twips_geometry(lblAnswer[i]).y(), width - 2 * margin, twips_geometry(lblAnswer[i]).height());
    const QRect panel = twips_geometry(Picture1);
    // The panel sits 30 twips from the right and bottom edges, and its scroll restarts from this
    // position.
    panel_left_ = width - 30 - panel.width();
    place(Picture1, panel_left_, height - 30 - panel.height(), panel.width(), panel.height());
    // New widths change how far the texts reach down.
    stack_answers();
    laying_out_ = false;
}

void security_window::fade_timer_tick()
{
    step(silent, [this] {
        ++tick_;
        // With the defaults the cycle length is 15: tick 16 resets to 0 and loads the next card
        // while its text is still black. Tick 0 and ticks 1 and 2 match no moment, and tick 3
        // fades the card in.
        if (tick_ > timing_.cycle_length()) {
            tick_ = 0;
            next_saver_card(walk_, card_order_, test_descriptor.question_count);
            set_up_saver_card();
        }
        switch (moment_at(tick_, timing_)) {
        case card_moment::fade_in:
            // The ramp through red and yellow runs within the tick; only white is seen.
            set_fore_color(lblQuestion, white);
            set_fore_color(lblQuestnum, white);
            break;
        case card_moment::show_answers:
            show_answers();
            break;
        case card_moment::highlight:
            highlight_correct_answers();
            break;
        case card_moment::fade_out:
            fade_out();
            break;
        case card_moment::nothing:
            break;
        }
    });
}

void security_window::scrolllogo_tick()
{
    step(silent, [this] {
        // The panel keeps the keyboard focus, so that any key reaches it. The welcome screen
        // is shown after the presenter: where no window manager keeps the presenter on top,
        // it comes to the front at its first tick.
        if (!brought_forward_ || !isActiveWindow()) {
            brought_forward_ = true;
            raise();
            activateWindow();
        }
        Picture1->setFocus();
        // The panel moves 5 twips a tick and, once wholly off the left edge, starts again at the
        // canvas's right edge.
        panel_left_ -= 5;
        if (panel_left_ <= -twips(Picture1->width()))
            panel_left_ = twips(Frame1->width());
        // floor_px keeps the pixel position right while panel_left_ is negative.
        Picture1->move(floor_px(panel_left_), Picture1->y());
    });
}

void security_window::frame1_mouse_move(QPointF at)
{
    // The pixel position becomes twips, the unit in which the anchor is kept.
    if (mouse_ends_saver(anchor_, at.x() * twips_per_pixel, at.y() * twips_per_pixel))
        end_saver();
}

void security_window::picture1_key_down()
{
    // The cursor comes back before the process ends.
    show_cursor_once();
    end_saver();
}

void security_window::end_saver()
{
    // The saver program's own windows go with the presenter.
    step(silent, [] { close_windows_titled(QStringLiteral("kelvo_study_saver")); });
    step(silent, [this] { forms::unload(form_name()); });
    // end_process does not return, so nothing after end_saver runs.
    end_process();
}

void security_window::show_cursor_once()
{
    // Both a key press and form_unload call this, and the flag makes only the first of them
    // restore the cursor.
    if (!cursor_hidden_)
        return;
    cursor_hidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}
