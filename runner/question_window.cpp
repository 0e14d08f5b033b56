/*
 * The main quiz window: a browser view for the question page, a side panel with the number, gauge
 * and score, a bottom bar of controls, and the menus. next_clicked captures the page's answer;
 * show_position moves quiz.current_position on by one and builds the page through
 * show_prepared_question and set_wow_question_html; check_answer grades and rescores. Because of
 * that increment, every jump sets the position one below its target. An application-wide event
 * filter handles zoom, Enter, M and digit keys, and a two-second timer enforces the time limit.
 * is_unloaded() is checked again after any call that can end the quiz.
 */
#include "runner/question_window.h"
#include "runner/answer_display.h"
#include "runner/exercise_launchers.h"
#include "quiz/preparation.h"
#include "quiz/quiz_journal.h"
#include "quiz/session.h"
#include "quiz/student_files.h"
#include "runner/grading.h"
#include "runner/page_theme.h"
#include "runner/page_zoom.h"
#include "runner/question_page.h"
#include "runner/quiz_timer_label.h"
#include "runner/review_panel.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/event_wait.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window_names.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>
#include <vector>

namespace {

// The design size in twips. form_load measures the bar and browser gaps against the height, and
// the constructor sizes the window from both values.
constexpr int design_width = 10080;
constexpr int design_height = 6900;
// The sizes of the six "Size" menu items, in order. choose_size indexes this array with a 1-based
// item, and form_load checks the item whose size equals the saved one.
const std::array<int, 6> font_sizes{8, 10, 12, 14, 18, 20};
const std::array<const char *, 2> font_names{"Times New Roman", "Arial"};

// A centred, bold Arial label placed at design coordinates.
QLabel *panel_label(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                    double points)
{
    auto *label = make<QLabel>(parent, name, left, top, width, height);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    set_font(label, QStringLiteral("Arial"), points, true);
    return label;
}

// Bar buttons all have a height of 375 and a bold 8.25-point font. The font family can be chosen,
// and defaults to "MS Sans Serif".
QPushButton *bar_button(QWidget *parent, const QString &name, int left, int top, int width, const QString &caption,
                        const QString &family = QStringLiteral("MS Sans Serif"))
{
    auto *button = make<QPushButton>(parent, name, left, top, width, 375);
    button->setText(caption);
    set_font(button, family, 8.25, true);
    return button;
}

// The font size as it is saved under keys::savedfont.
QString current_size_text()
{
    return plain(app_state.font_size);
}

} // namespace

// Lays out every control at design coordinates. form_resize later moves the browser, side panel
// and bar using the gaps that form_load measures.
question_window::question_window() : form(window_names::question)
{
    setWindowFlags(Qt::Window);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    set_back_color(canvas, vb_color(0x00AB762E));

    WebBrowser1 = make<html_view>(canvas, QStringLiteral("WebBrowser1"), 0, 0, 9375, 5775);
    WebBrowser1->setAccessibleName(QStringLiteral("Question"));

    Frame1 = make<QWidget>(canvas, QStringLiteral("Frame1"), 9360, 0, 735, 5775);
    set_back_color(Frame1, Qt::white);
    panel_label(Frame1, QStringLiteral("Label3"), 0, 120, 735, 255, QStringLiteral("QUEST #"), 8.25);
    question_number = panel_label(Frame1, QStringLiteral("question_number"), 0, 360, 735, 375, QString(), 13.5);
    Gauge1 = make<QWidget>(Frame1, QStringLiteral("Gauge1"), 120, 960, 495, 2175);
    set_back_color(Gauge1, vb_color(0x00800000));
    // Gauge1 gives the gauge's full position and height, which calculate_score reads. the_gauge
    // sits in the same place and is resized to the score.
    Gauge1->hide();
    the_gauge = make<QWidget>(Frame1, QStringLiteral("the_gauge"), 120, 960, 495, 2175);
    set_back_color(the_gauge, vb_color(0x000000FF));
    Percent_Right = panel_label(Frame1, QStringLiteral("Percent_Right"), 120, 3240, 615, 255, QStringLiteral("0%"), 8.25);
    set_back_color(Percent_Right, Qt::white);
    auto *line2 = make<QWidget>(Frame1, QStringLiteral("Line2"), 120, 3600, 600, 15);
    set_back_color(line2, Qt::black);
    // "SCORE:" and the score are wider than their design places with this system's fonts:
    // the caption starts further left, and the score takes the panel's width.
    Label2 = panel_label(Frame1, QStringLiteral("Label2"), 60, 3600, 675, 255, QStringLiteral("SCORE:"), 8.25);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    score = panel_label(Frame1, QStringLiteral("score"), 0, 3840, 735, 255, QStringLiteral("0/0"), 8.25);
    auto *line1 = make<QWidget>(Frame1, QStringLiteral("Line1"), 120, 4080, 600, 15);
    set_back_color(line1, Qt::black);
    panel_label(Frame1, QStringLiteral("Label4"), 120, 4080, 495, 255, QStringLiteral("QID:"), 8.25);
    qid = panel_label(Frame1, QStringLiteral("qid"), 120, 4320, 495, 255, QString(), 8.25);

    Frame2 = make<QWidget>(canvas, QStringLiteral("Frame2"), 0, 5880, 10095, 975);
    whatdoin = make<QLabel>(Frame2, QStringLiteral("whatdoin"), 120, 0, 7740, 375);
    whatdoin->setAlignment(Qt::AlignCenter);
    set_fore_color(whatdoin, Qt::white);
    cluebutton = bar_button(Frame2, QStringLiteral("cluebutton"), 120, 240, 735, QStringLiteral("CLUE"), QStringLiteral("Arial"));
    // Index 0 is Next, 1 is Back, 2 launches the simulator and 3 launches drag and drop. The rest
    // of the window refers to the buttons by these indices.
    cmd_buttons = {bar_button(Frame2, QStringLiteral("cmd_buttons(0)"), 8880, 360, 1095, QStringLiteral("&Next ->")),
                   bar_button(Frame2, QStringLiteral("cmd_buttons(1)"), 7800, 360, 1095, QStringLiteral("<- Bac&k")),
                   bar_button(Frame2, QStringLiteral("cmd_buttons(2)"), 2040, 240, 1935, QStringLiteral("Launch Simulator")),
                   bar_button(Frame2, QStringLiteral("cmd_buttons(3)"), 3960, 240, 2175, QStringLiteral("Launch Drag and Drop"))};
    cmd_buttons[0]->setDefault(true);
    cmdtutor = bar_button(Frame2, QStringLiteral("cmdtutor"), 6240, 240, 1455, QStringLiteral("Online Tutor"));
    cmdtutor->hide();
    // Three exhibit buttons and three diagram buttons, each row 960 twips apart. They start
    // hidden, and show_prepared_question shows the ones the question has.
    for (int i = 0; i < 3; ++i) {
        exhibitbutton << bar_button(Frame2, QStringLiteral("exhibitbutton(%1)").arg(i), 120 + 960 * i, 600, 975,
                                    QStringLiteral("Exhibit %1").arg(i + 1), QStringLiteral("Arial"));
        diagrambutton << bar_button(Frame2, QStringLiteral("diagrambutton(%1)").arg(i), 3000 + 960 * i, 600, 975,
                                    QStringLiteral("Diagram %1").arg(i + 1), QStringLiteral("Arial"));
        exhibitbutton.last()->hide();
        diagrambutton.last()->hide();
    }
    // The exam-room controls sit in the bar's free places: Mark beside the diagram buttons,
    // Finish beside Back and Next, Review at the foot of the side panel.
    mark_box = make<QCheckBox>(Frame2, QStringLiteral("mark_box"), 5955, 615, 765, 360);
    mark_box->setText(QStringLiteral("Mark"));
    mark_box->setAccessibleName(QStringLiteral("Mark for review"));
    mark_box->setToolTip(QStringLiteral("Mark this question for review (M)"));
    set_font(mark_box, QStringLiteral("Arial"), 8.25, true);
    set_fore_color(mark_box, Qt::white);
    // Its box in the colours of a text field, not in the bar's.
    QPalette box_colours = mark_box->palette();
    box_colours.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    box_colours.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    mark_box->setPalette(box_colours);
    finish_button = bar_button(Frame2, QStringLiteral("finish_button"), 6720, 360, 1065, QStringLiteral("Finish"));
    finish_button->setAccessibleName(QStringLiteral("Finish the quiz"));
    review_button = make<QPushButton>(Frame1, QStringLiteral("review_button"), 0, 5355, 735, 375);
    review_button->setText(QStringLiteral("Review"));
    review_button->setAccessibleName(QStringLiteral("Question overview"));
    set_font(review_button, QStringLiteral("Arial"), 7.5);
    quiz_time_left = make<quiz_timer_label>(Frame1, QStringLiteral("quiz_time_left"), 0, 4650, 735, 330);
    set_font(quiz_time_left, QStringLiteral("Arial"), 9.75, true);
    quiz_time_left->hide();
    // The review panel lies over the browser. cover is called again on every resize and before the
    // panel opens, so it keeps the browser's size.
    review = new review_panel(canvas);
    review->cover(WebBrowser1);

    // Tab goes from the page through the buttons left to right, Next last.
    QWidget *previous = WebBrowser1;
    // Each setTabOrder call chains the next widget after the previous one, from the page through
    // the bar and ending at Next.
    for (QWidget *next : QList<QWidget *>{cluebutton} + QList<QWidget *>(exhibitbutton.begin(), exhibitbutton.end())
                             + QList<QWidget *>(diagrambutton.begin(), diagrambutton.end())
                             + QList<QWidget *>{cmd_buttons[2], cmd_buttons[3], cmdtutor, mark_box, review_button, finish_button,
                                                cmd_buttons[1], cmd_buttons[0]}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Fires timer_tick every 2000 ms once form_load enables it.
    Timer1 = new window_timer(this, 2000);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    build_menus();
    // The design height is below the minimum, so the window grows by 60 twips when shown.
    setMinimumSize(px(9540), px(6960) + menuBar()->sizeHint().height());
    resize(px(design_width), px(design_height) + menuBar()->sizeHint().height());

    connect(cmd_buttons[0], &QPushButton::clicked, this, [this] { next_clicked(); });
    connect(cmd_buttons[1], &QPushButton::clicked, this, [this] { previous_question(); });
    connect(cmd_buttons[2], &QPushButton::clicked, this, [this] { launch_exercise(); });
    connect(cmd_buttons[3], &QPushButton::clicked, this, [this] { launch_exercise(); });
    connect(cluebutton, &QPushButton::clicked, this,
            [] { step(silent, [] { message_box(current_record.clue, buttons::ok, QStringLiteral("Clue")); }); });
    for (int i = 0; i < 3; ++i) {
        connect(exhibitbutton[i], &QPushButton::clicked, this,
                [this, i] { open_viewer(window_names::exhibit, current_record.exhibit[i + 1]); });
        connect(diagrambutton[i], &QPushButton::clicked, this,
                [this, i] { open_viewer(window_names::diagram, current_record.diagram[i + 1]); });
    }
    // Writes the student's mark for the current position and saves the journal.
    connect(mark_box, &QCheckBox::toggled, this, [this](bool checked) {
        // Showing a position sets the box to its mark: only the student's change is kept.
        const int mark = checked ? 1 : 0;
        // show_prepared_question sets the box with its signals blocked. This check also skips a
        // toggle whose value already matches the stored mark, so no journal is written for it.
        if (quiz.marked[quiz.current_position] == mark)
            return;
        step(silent, [&] { quiz.marked[quiz.current_position] = mark; });
        keep_journal();
    });
    connect(review_button, &QPushButton::clicked, this, [this] { open_review(); });
    connect(finish_button, &QPushButton::clicked, this, [this] { finish_quiz(); });
    connect(review, &review_panel::position_chosen, this, [this](int position) { go_to_position(position); });
    connect(review, &review_panel::closed, this, [this] { focus_answer_or_next(); });
    connect(Timer1, &window_timer::tick, this, [this] { timer_tick(); });
    // The filter is installed on the whole application, so key presses for any widget go through
    // eventFilter first. form_unload removes it.
    qApp->installEventFilter(this);
}

void question_window::build_menus()
{
    // Adds an action with an object name to the menu, checkable when asked for.
    auto action = [this](QMenu *menu, const QString &name, const QString &caption, bool checkable = false) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("F&ile"));
    // Prints the question through the answer window, then unloads that window. The two steps are
    // separate, so the unload runs even if the print fails.
    connect(action(file, QStringLiteral("menu_printquestion"), QStringLiteral("&Print Question")), &QAction::triggered, this, [] {
        step(silent, [] { show_answer(answer_display::printed); });
        step(silent, [] { forms::unload(window_names::answer); });
    });
    connect(action(file, QStringLiteral("menu_quittest"), QStringLiteral("&End and Grade This Quiz")), &QAction::triggered, this,
            [this] { end_and_grade(); });
    connect(action(file, QStringLiteral("menu_exit"), QStringLiteral("E&xit Program")), &QAction::triggered, this, [] {
        if (message_box(QStringLiteral("Are you sure you want to exit the program?"), buttons::yes_no, QStringLiteral("Exit Program?"))
            == reply::yes)
            end_process();
    });

    QMenu *format = menuBar()->addMenu(QStringLiteral("For&mat Font"));
    for (int i = 0; i < 2; ++i) {
        // Object names and the items passed to choose_font are 1-based, so the first font is
        // "menufont(1)" and item 1.
        menufont << action(format, QStringLiteral("menufont(%1)").arg(i + 1), QString::fromLatin1(font_names[i]), true);
        connect(menufont.last(), &QAction::triggered, this, [this, i] { choose_font(i + 1); });
    }
    format->addSeparator();
    for (int i = 0; i < 6; ++i) {
        menusize << action(format, QStringLiteral("menusize(%1)").arg(i + 1), QStringLiteral("Size %1").arg(font_sizes[i]), true);
        connect(menusize.last(), &QAction::triggered, this, [this, i] { choose_size(i + 1); });
    }

    QMenu *opts = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(action(opts, QStringLiteral("mnuSavefont"), QStringLiteral("Save Current Font Settings")), &QAction::triggered, this, [] {
        step(silent, [] { save_setting(keys::savedfont, current_size_text()); });
        step(silent, [] { save_setting(keys::savedfontname, app_state.font_name); });
    });
    // Flips a 0/1 option held in options and checks the menu item only when the result is 1. For
    // example, 0 becomes 1 and the item is checked.
    auto toggle = [this](QAction *item, int &option) {
        connect(item, &QAction::triggered, this, [item, &option] {
            item->setChecked(false);
            option = 1 - option;
            item->setChecked(option == 1);
        });
    };
    menu_showwrong = action(opts, QStringLiteral("menu_showwrong"), QStringLiteral("Show Answer when Wrong"), true);
    toggle(menu_showwrong, options.show_answer_when_wrong);
    menu_showright = action(opts, QStringLiteral("menu_showright"), QStringLiteral("Show Answer when Right"), true);
    toggle(menu_showright, options.show_answer_when_right);
    menu_shownumanswer = action(opts, QStringLiteral("menu_shownumanswer"), QStringLiteral("Show # of Answers"), true);
    toggle(menu_shownumanswer, options.show_answer_count);
    menu_backbutton = action(opts, QStringLiteral("menu_backbutton"), QStringLiteral("Back Button"), true);
    // Back is hidden first and shown again only when the option has just become 1.
    connect(menu_backbutton, &QAction::triggered, this, [this] {
        menu_backbutton->setChecked(false);
        options.back_button = 1 - options.back_button;
        cmd_buttons[1]->hide();
        if (options.back_button == 1) {
            menu_backbutton->setChecked(true);
            cmd_buttons[1]->show();
        }
    });
    mnuEmbed = action(opts, QStringLiteral("mnuEmbed"), QStringLiteral("Embed Media Player (for online tutor)"), true);
    connect(mnuEmbed, &QAction::triggered, this, [this](bool) {
        app_state.embed_player = app_state.embed_player == 0 ? 1 : 0;
        mnuEmbed->setChecked(app_state.embed_player != 0);
    });
    QMenu *when = opts->addMenu(QStringLiteral("When Showing Answer"));
    mnu_answer_at_top = action(when, QStringLiteral("mnu_answer_at_top"), QStringLiteral("Put Correct Answer near top"), true);
    mnu_answer_at_bottom = action(when, QStringLiteral("mnu_answer_at_bottom"), QStringLiteral("Put Correct Answer near bottom"), true);
    // Checks only the matching item, saves the choice, and applies it to
    // test_descriptor.put_answer.
    auto put_answer = [this](const QString &where) {
        mnu_answer_at_top->setChecked(where == QLatin1String("top"));
        mnu_answer_at_bottom->setChecked(where == QLatin1String("bottom"));
        step(silent, [&] { save_setting(keys::putanswer, where); });
        test_descriptor.put_answer = where;
    };
    connect(mnu_answer_at_top, &QAction::triggered, this, [put_answer] { put_answer(QStringLiteral("top")); });
    connect(mnu_answer_at_bottom, &QAction::triggered, this, [put_answer] { put_answer(QStringLiteral("bottom")); });

    QMenu *mail = menuBar()->addMenu(QStringLiteral("Email Se&ttings"));
    mnu_outlookexpress = action(mail, QStringLiteral("mnu_outlookexpress"), QStringLiteral("Outlook (Express)"), true);
    connect(mnu_outlookexpress, &QAction::triggered, this, [this] {
        mnu_outlookexpress->setChecked(true);
        mnu_webmail->setChecked(false);
        step(silent, [] { save_setting(keys::mailtype, QStringLiteral("outlook")); });
        quiz.mail_type = QStringLiteral("outlook");
    });
    mnu_webmail = action(mail, QStringLiteral("mnu_webmail"), QStringLiteral("Web Based Email"), true);
    connect(mnu_webmail, &QAction::triggered, this, [this] {
        mnu_outlookexpress->setChecked(false);
        mnu_webmail->setChecked(true);
        step(silent, [] { save_setting(keys::mailtype, QStringLiteral("web")); });
        // Web mail needs an address, so the prompt repeats until a non-empty one is entered,
        // starting from the saved setting.
        QString address = get_setting(keys::email);
        while (address.isEmpty())
            address = input_box(QStringLiteral("Please Enter your Email Address."), QStringLiteral("Web Based Mail"));
        step(silent, [&] { save_setting(keys::email, address); });
        quiz.mail_type = QStringLiteral("web");
    });
    connect(action(mail, QStringLiteral("mnu_changeemailadd"), QStringLiteral("Change Email Address")), &QAction::triggered, this, [] {
        const QString stored = get_setting(keys::email);
        QString address = input_box(QStringLiteral("Please Enter your Email Address."), QStringLiteral("Web Based Mail"), stored);
        // An empty reply, such as a cancelled box, keeps the stored address.
        if (address.isEmpty())
            address = stored;
        step(silent, [&] { save_setting(keys::email, address); });
    });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(action(help, QStringLiteral("menu_contents"), QStringLiteral("&Contents")), &QAction::triggered, this,
            [this] { step(silent, [&] { open_document(this, QStringLiteral("kelvo.chm"), show_normal); }); });
    connect(action(help, QStringLiteral("menu_about"), QStringLiteral("&About")), &QAction::triggered, this,
            [] { step(silent, [] { forms::show_modal(window_names::about); }); });
}

void question_window::form_load()
{
    using log_contexts::quest_load;
    // set_wow_question_html loads the blank page and builds the head script only while
    // browser_primed differs from browser_is_primed. Setting it here makes the first page do that
    // priming.
    step(quest_load, [] { app_state.browser_primed = 1; });
    step(quest_load, [] {
        // Labels for answers 1-6: a letter followed by ".\t". The page prints each label before
        // its answer and takes its first letter as the accesskey.
        for (int k = 1; k <= 6; ++k)
            app_state.answer_labels[k] = answer_letter(k) + QStringLiteral(".\t");
    });
    step(quest_load, [this] {
        // The gaps are measured against the design height, so form_resize keeps them at any window
        // size. A non-zero bar_gap also tells form_resize that it may start laying out.
        bar_gap = design_height - twips(Frame2->y());
        browser_gap = design_height - twips(WebBrowser1->height());
        panel_width = twips(Frame1->width());
    });
    // A missing or unmatched saved size leaves every size item unchecked. page_font_size later
    // turns a size below 1 into 12.
    step(quest_load, [] { app_state.font_size = whole_number(val(get_setting(keys::savedfont))); });
    step(quest_load, [] { app_state.font_name = get_setting(keys::savedfontname); });
    step(quest_load, [this] {
        for (int i = 0; i < 6; ++i)
            menusize[i]->setChecked(font_sizes[i] == app_state.font_size);
    });
    // The saved font must match a menu text exactly. If it does not, Times New Roman is chosen,
    // checked and saved.
    step(quest_load, [this] {
        for (QAction *item : menufont)
            item->setChecked(false);
        for (QAction *item : menufont)
            if (item->text() == app_state.font_name) {
                item->setChecked(true);
                return;
            }
        app_state.font_name = QStringLiteral("Times New Roman");
        menufont[0]->setChecked(true);
        save_setting(keys::savedfontname, app_state.font_name);
    });
    step(quest_load, [this] { mnuEmbed->setChecked(app_state.embed_player == 1); });
    step(quest_load, [this] {
        menu_showright->setChecked(options.show_answer_when_right == 1);
        menu_showwrong->setChecked(options.show_answer_when_wrong == 1);
        menu_shownumanswer->setChecked(options.show_answer_count == 1);
        menu_backbutton->setChecked(options.back_button == 1);
    });
    // An unknown or empty mail type leaves both mail items as they are.
    step(quest_load, [this] {
        quiz.mail_type = get_setting(keys::mailtype);
        if (quiz.mail_type == QLatin1String("outlook")) {
            mnu_outlookexpress->setChecked(true);
            mnu_webmail->setChecked(false);
        } else if (quiz.mail_type == QLatin1String("web")) {
            mnu_outlookexpress->setChecked(false);
            mnu_webmail->setChecked(true);
        }
    });
    step(quest_load, [this] {
        const bool bottom = test_descriptor.put_answer == QLatin1String("bottom");
        mnu_answer_at_bottom->setChecked(bottom);
        mnu_answer_at_top->setChecked(!bottom);
    });
    step(quest_load, [this] {
        whatdoin->setText(QStringLiteral("vexo Quiz Engine") + QStringLiteral("   ") + QStringLiteral("-Quiz ") + quiz_letter(quiz.quiz_choice)
                          + QStringLiteral("-   ") + test_descriptor.test_name + QStringLiteral(" v") + test_descriptor.release);
    });
    // A quiz taken up again shows the score it had.
    step(quest_load, [this] {
        // Called with 0 only to learn whether any answer has been graded yet. The gauge is drawn
        // by calculate_score.
        const running_score so_far = calculate_running_score(0);
        if (so_far.right + so_far.wrong > 0)
            calculate_score();
    });
    Timer1->set_enabled(true);
    quiz_time_left->show_time_left();
    // Restores the student's saved zoom, or 100% when there is none.
    step(quest_load, [this] { WebBrowser1->setZoomFactor(read_page_zoom(quiz.student_name)); });
    centre_window(this);
    // A quiz started without the setup screen (a retake) has it loaded now, hidden, as
    // every quiz keeps it.
    step(quest_load, [] { forms::get(window_names::setup); });
}

void question_window::form_activate()
{
    // The setup screen stays loaded, hidden, while a quiz runs.
    step(log_contexts::quest_activate, [] { forms::get(window_names::setup); });
}

void question_window::form_unload()
{
    // The timer and the key filter stop first, so no tick or key press reaches a window that is
    // closing.
    Timer1->set_enabled(false);
    qApp->removeEventFilter(this);
    // A grading that waits in the answer window is abandoned with the quiz.
    step(silent, [] { forms::unload(window_names::answer); });
    step(silent, [] { forms::unload(window_names::setup); });
}

void question_window::form_resize()
{
    QWidget *client = centralWidget();
    // bar_gap stays 0 until form_load has measured it, so resizes before then are ignored.
    if (!client || bar_gap == 0)
        return;
    const int height = twips(client->height());
    const int width = twips(client->width());
    // The browser keeps panel_width plus 140 twips free on the right, and its design gap to the
    // bar. For example, a 10080-wide client with a 735 panel gives a browser 9205 wide.
    place(WebBrowser1, 0, 10, width - panel_width - 140, height - browser_gap);
    place(Frame1, twips(WebBrowser1->x() + WebBrowser1->width()), 10, twips(Frame1->width()), twips(WebBrowser1->height()));
    // The bar is centred horizontally and keeps its design distance from the bottom.
    place(Frame2, (width - twips(Frame2->width())) / 2, height - bar_gap, twips(Frame2->width()), twips(Frame2->height()));
    review->cover(WebBrowser1);
}

bool question_window::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses while this window is active are handled here. Everything else passes on.
    if (event->type() != QEvent::KeyPress || !isActiveWindow())
        return form::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // Keys meant for other windows, such as the exhibit and diagram viewers, pass on untouched.
    if (!widget || widget->window() != this)
        return form::eventFilter(watched, event);
    // The overview answers its own keys: Enter chooses a position there.
    if (widget == review || review->isAncestorOf(widget))
        return form::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Zoom keys act on the page wherever the focus is, the page included.
    if (const std::optional<double> zoom = take_zoom_key(*key, WebBrowser1->zoomFactor(), quiz.student_name)) {
        WebBrowser1->setZoomFactor(*zoom);
        return true;
    }
    const bool in_page = WebBrowser1->isAncestorOf(widget) || widget == WebBrowser1;
    // Alt outside the page moves the focus to the page, and the key is not consumed (returns
    // false).
    if (key->modifiers() & Qt::AltModifier && !in_page) {
        step(silent, [this] { WebBrowser1->setFocus(); });
        return false;
    }
    if (in_page)
        return form::eventFilter(watched, event);
    // Keys the page hands back reach this window too, some from inside the web engine's
    // input handling, where no page script can answer: Next runs once that is over.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        run_after_event(this, [this] { press_next(); });
        return true;
    }
    // True when Alt, Ctrl and Meta are all up. Shift is not checked.
    const bool plain_key = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    // M marks; typed into the fill-in box it is a letter, and the page keeps it.
    if (key->key() == Qt::Key_M && plain_key) {
        if (mark_box->isVisible() && mark_box->isEnabled())
            mark_box->toggle();
        return true;
    }
    // The digit keys 1-6 click that answer input, so "3" clicks answer 3. The keys 0 and 7-9 fall
    // through.
    const int choice = key->key() - Qt::Key_0;
    if (choice >= 1 && choice <= 6 && plain_key) {
        WebBrowser1->click_answer_input(choice);
        return true;
    }
    return form::eventFilter(watched, event);
}

void question_window::press_next()
{
    // Enter is handled after the event, so the window may have been unloaded by then.
    if (is_unloaded())
        return;
    if (cmd_buttons[0]->isEnabled() && cmd_buttons[0]->isVisible())
        cmd_buttons[0]->click();
}

void question_window::show_quest()
{
    show_position(false);
    keep_journal();
}

// Saved only while the window is loaded and a quiz is in progress.
void question_window::keep_journal()
{
    // A quiz that has ended keeps no journal.
    if (!is_unloaded() && quiz_in_progress())
        save_quiz_journal();
}

// Moves quiz.current_position on by one, then shows that position or ends the test when it is past
// the last one. Callers that want position p set p-1 first. A form is returned only when
// reading_left_page is set and the page was written.
std::optional<html_form> question_window::show_position(bool reading_left_page)
{
    using log_contexts::show_quest;
    step(show_quest, [this] {
        // Next is enabled again here because check_answer disables it while the answer window is
        // open.
        cmd_buttons[0]->setEnabled(true);
        // Before the buttons go: a hidden button with the focus would pass it on first.
        cmd_buttons[0]->setFocus();
        cmd_buttons[2]->hide();
        cmd_buttons[3]->hide();
        for (QPushButton *b : exhibitbutton + diagrambutton)
            b->hide();
    });
    step(show_quest, [] { ++quiz.current_position; });
    step(show_quest, [this] {
        setWindowTitle(QStringLiteral("Kelvo Practice Test for ") + test_descriptor.test_name + QStringLiteral(" - Question ")
                       + str(quiz.current_position) + QStringLiteral(" of") + str(quiz.quiz_length));
    });
    step(show_quest, [this] {
        for (QWidget *w : {Gauge1, the_gauge, static_cast<QWidget *>(Percent_Right), static_cast<QWidget *>(score), static_cast<QWidget *>(Label2)})
            w->setVisible(options.live_scoring != 0);
    });
    step(show_quest, [this] {
        if (options.back_button == 0)
            cmd_buttons[1]->hide();
    });
    // One past quiz_length ends the test instead of showing a page, and nothing is returned.
    if (quiz.current_position > quiz.quiz_length) {
        end_the_test();
        return std::nullopt;
    }
    return show_prepared_question(reading_left_page);
}

std::optional<html_form> question_window::show_prepared_question(bool reading_left_page)
{
    using log_contexts::show_quest;
    // The preparation result says which launch, clue, exhibit and diagram buttons the question
    // has.
    const prepared_question shown = prepare_position(quiz.current_position, show_quest);
    step(show_quest, [this] {
        qid->setText(str(question_table[quiz.current_question].qid));
        question_number->setText(str(quiz.current_position));
    });
    step(show_quest, [this] {
        review->hide();
        // The signal blocker keeps this programmatic check from reaching the toggled handler,
        // which would otherwise write the mark and the journal.
        const QSignalBlocker quiet(mark_box);
        mark_box->setChecked(quiz.marked[quiz.current_position] != 0);
    });
    step(show_quest, [&] {
        cmd_buttons[2]->setVisible(shown.launch == launch_button::simulator);
        cmd_buttons[3]->setVisible(shown.launch == launch_button::drag_and_drop);
        cluebutton->setVisible(shown.clue);
        for (int i = 0; i < 3; ++i) {
            exhibitbutton[i]->setVisible(shown.exhibits[i]);
            diagrambutton[i]->setVisible(shown.diagrams[i]);
        }
        cmdtutor->hide();
    });
    // The prefix is installation data: read once, and again only after a failed read.
    QString prefix;
    step(show_quest, [&] {
        // page_prefix is set only when read_page_prefix returns normally. A read that throws
        // inside step leaves it empty, so the next page tries again.
        if (!page_prefix)
            page_prefix = read_page_prefix();
        prefix = *page_prefix;
    });
    // The page shows its pictures from the media folder, and so does the working copy from now.
    step(show_quest, [] { current_record = with_media_paths(current_record); });
    // Stores the 12-point fallback once no size has been chosen, so the windows keep it as the
    // chosen size.
    step(show_quest, [] { app_state.font_size = page_font_size(app_state.font_size); });
    QString page;
    step(show_quest, [&] { page = with_page_theme(prefix) + build_question_page(current_record); });
    std::optional<html_form> left_page;
    // In reading mode, the page that is leaving is read in the same script call that writes the
    // new page.
    step(show_quest, [&] { left_page = set_wow_question_html(page, reading_left_page); });
    step(show_quest, [this] { focus_answer_or_next(); });
    return left_page;
}

void question_window::focus_answer_or_next()
{
    // Typing goes into the answer box of a fill-in question, which the page has focused.
    if (app_state.input_kind == QLatin1String("Fill_In"))
        WebBrowser1->setFocus();
    else
        cmd_buttons[0]->setFocus();
}

std::optional<html_form> question_window::set_wow_question_html(const QString &page, bool reading_left_page)
{
    // Priming runs once per change of browser_primed. It builds the head script and loads
    // blank.htm from the media folder, with a 2000 limit passed to navigate_and_wait.
    step(silent, [this] {
        if (app_state.browser_primed == browser_is_primed)
            return;
        app_state.browser_primed = browser_is_primed;
        app_state.page_head = build_page_head();
        WebBrowser1->navigate_and_wait(QStringLiteral("FILE://") + app_state.media_dir + QStringLiteral("blank.htm"), 2000);
    });
    std::optional<html_form> left_page;
    step(silent, [&] {
        // The full document is the stored head, then the page body, then "</body></html>".
        const QString document = app_state.page_head + page + QStringLiteral("</body></html>");
        std::vector<click_relay> relays;
        // Relays route clicks on the ids Exhibit1..Exhibit3 to this window's HTML_Click slot with
        // the argument "1".."3".
        for (int n = 1; n <= 3; ++n)
            relays.push_back({QStringLiteral("Exhibit%1").arg(n), this, "HTML_Click", QString::number(n)});
        if (reading_left_page)
            left_page = WebBrowser1->read_form_and_write_document(document, std::move(relays));
        else
            WebBrowser1->write_document(document, std::move(relays));
    });
    return left_page;
}

void question_window::HTML_Click(const QString &argument)
{
    // Only "1" to "3" are accepted. The number is a 1-based index into the record's exhibit slots.
    if (argument != QLatin1String("1") && argument != QLatin1String("2") && argument != QLatin1String("3"))
        return;
    step(silent, [&] { open_document(this, app_state.media_dir + current_record.exhibit[argument.toInt()], show_normal); });
}

// The replacing path applies only once the browser is primed, before the last position, for the
// three form kinds, and with no answer window to show.
bool question_window::next_page_can_replace_this_one() const
{
    const QString &kind = app_state.input_kind;
    // Grading of an exercise reads its program's result file, which the next question's
    // preparation may clear; and the answer window shows this question over this page.
    return app_state.browser_primed == browser_is_primed && quiz.current_position < quiz.quiz_length
        && (kind == QLatin1String("Radio_Button") || kind == QLatin1String("Check_Box") || kind == QLatin1String("Fill_In"))
        && options.show_answer_when_right != 1 && options.show_answer_when_wrong != 1;
}

void question_window::next_clicked()
{
    if (next_page_can_replace_this_one()) {
        // One round trip to the page: the script that writes the next page reads this one first.
        const shown_question left = question_on_show();
        const std::optional<html_form> form = show_position(true);
        // The quiz may have ended meanwhile (its time ran out).
        if (is_unloaded())
            return;
        // The form read from the page that was left is captured as a Next answer.
        step(silent, [&] {
            if (form)
                capture_answer(*form, true, left);
        });
        set_quiz_status_line();
        // Grades without the answer window, which this path allows because both show-answer
        // options are off.
        check_answer(left, false);
        keep_journal();
        return;
    }
    // A page that does not answer in time gives no answer: what was taken from it before stands.
    step(silent, [this] {
        // read_form returns nothing when the page does not answer, and no answer is captured then.
        if (const std::optional<html_form> form = WebBrowser1->read_form())
            capture_answer(*form, true, question_on_show());
    });
    next_question();
}

void question_window::set_quiz_status_line()
{
    step(silent, [this] {
        whatdoin->setText(QStringLiteral("Quiz ") + quiz_letter(quiz.quiz_choice) + QStringLiteral("      ") + test_descriptor.test_name + QStringLiteral(" v")
                          + test_descriptor.release);
    });
}

void question_window::next_question()
{
    set_quiz_status_line();
    // Grades with the answer window allowed, then shows the next position.
    check_answer(question_on_show(), true);
    // The quiz may have ended while the answer window was open (its time ran out).
    if (!is_unloaded())
        show_quest();
}

void question_window::check_answer(const shown_question &question, bool answer_window)
{
    // A verdict of 0 opens no answer window. Otherwise the show-answer option that matches a right
    // or wrong verdict decides.
    int verdict = 0;
    step(silent, [&] { verdict = grade_question(question); });
    // The verdict picks one option. For example, a right answer with "Show Answer when Right" off
    // shows nothing.
    const bool show = verdict == verdict_right ? options.show_answer_when_right == 1 : options.show_answer_when_wrong == 1;
    if (answer_window && verdict != 0 && show) {
        // A second Next waits while the answer window is open.
        cmd_buttons[0]->setEnabled(false);
        step(silent, [] { show_answer(answer_display::shown); });
        // The quiz may have ended while the answer window was open (its time ran out):
        // the grading is then abandoned.
        if (is_unloaded())
            return;
        cmd_buttons[0]->setEnabled(true);
        // A zoom chosen in the answer window is the student's zoom here too.
        step(silent, [this] { WebBrowser1->setZoomFactor(read_page_zoom(quiz.student_name)); });
    }
    // The score and the category totals are updated for every verdict, including 0.
    calculate_score();
    step(silent, [] { count_category_totals(); });
}

void question_window::calculate_score()
{
    running_score result;
    // Gauge1's height is the full scale that the score's gauge height is measured against.
    step(silent, [&] { result = calculate_running_score(twips(Gauge1->height())); });
    set_fitting_caption(score, result.score_text);
    // An empty percent text leaves the percentage and the gauge as they were.
    if (!result.percent_text.isEmpty()) {
        Percent_Right->setText(result.percent_text);
        place(the_gauge, twips(Gauge1->x()), twips(Gauge1->y()), twips(Gauge1->width()), result.gauge_height);
        the_gauge->setVisible(result.gauge_visible);
    }
    quiz.right_count = result.right;
}

void question_window::previous_question()
{
    // Clamped to 1, so Back on the first question redraws the first question.
    go_to_position(std::max(quiz.current_position - 1, 1));
}

void question_window::go_to_position(int position)
{
    // Positions outside 1..quiz_length, or a window already unloaded, are ignored.
    if (is_unloaded() || position < 1 || position > quiz.quiz_length)
        return;
    // The page's answer is taken as a Back answer before the position changes.
    take_answer_as_back();
    // One below the target, because show_quest adds one.
    quiz.current_position = position - 1;
    step(silent, [] { forms::unload(window_names::diagram); });
    step(silent, [] { forms::unload(window_names::exhibit); });
    show_quest();
}

void question_window::take_answer_as_back()
{
    step(silent, [this] {
        if (const std::optional<html_form> form = WebBrowser1->read_form())
            capture_answer(*form, false, question_on_show());
    });
}

void question_window::open_review()
{
    // The list tells of this page's answer too.
    take_answer_as_back();
    review->cover(WebBrowser1);
    review->open_at(quiz.current_position);
}

void question_window::finish_quiz()
{
    open_review();
    // Declining, or the quiz having ended while the question was open, leaves the quiz running.
    if (message_box(finish_question(), buttons::yes_no, QStringLiteral("Finish Quiz")) != reply::yes || is_unloaded())
        return;
    // What the overview counted as answered is scored: answers taken by Back, a jump or this
    // Finish are graded as Next grades them, then the quiz ends as End and Grade ends it.
    std::vector<int> awaiting;
    // The positions whose answers were taken without grading are graded here, without the answer
    // window.
    step(silent, [&] { awaiting = positions_awaiting_grading(); });
    for (const int position : awaiting) {
        std::optional<shown_question> question;
        step(silent, [&] { question = question_as_shown(position); });
        if (question)
            check_answer(*question, false);
    }
    end_and_grade();
}

void question_window::launch_exercise()
{
    launch_exercise_of_current_question();
}

void question_window::end_the_test()
{
    step(silent, [] {
        // A count at the top of the range stays there: it never wraps to hide the feedback link.
        const int times = whole_number(val(get_setting(keys::num_times, test_descriptor.test_id)) + 1);
        save_setting(keys::num_times, plain(times), test_descriptor.test_id);
    });
    // current_position is one past the last shown position here. Stepping back gives quiz_length
    // after end_and_grade.
    --quiz.current_position;
    try {
        // A results file that cannot be written is recorded with note_unsaved_file and reported
        // later by tell_unsaved_files.
        write_results_file();
    } catch (const app_error &error) {
        note_unsaved_file(log_contexts::end_the_test, error);
    }
    step(silent, [] {
        // Unloading before showing gives a freshly loaded results window.
        forms::unload(window_names::results);
        forms::show(window_names::results);
    });
    step(silent, [] { forms::call(window_names::results, "save_history"); });
    // The journal is removed so that a finished quiz is not taken up again.
    remove_quiz_journal(quiz.student_name);
    step(silent, [] { tell_unsaved_files(); });
    step(silent, [this] {
        hide();
        forms::unload(form_name());
    });
}

void question_window::end_and_grade()
{
    // Set one past the end so that end_the_test's decrement leaves quiz_length.
    quiz.current_position = quiz.quiz_length + 1;
    end_the_test();
}

void question_window::closeEvent(QCloseEvent *event)
{
    // Closed by the student during a quiz, the quiz ends as End and Grade ends it, once
    // asked: the answers are not lost without a word.
    if (!is_unloaded() && quiz_in_progress()) {
        // The close is refused first. Only a yes ends and grades the quiz, and any other reply
        // keeps the window open.
        event->ignore();
        if (message_box(QStringLiteral("End this quiz now?"), buttons::yes_no, QStringLiteral("End Quiz?")) == reply::yes)
            end_and_grade();
        return;
    }
    form::closeEvent(event);
}

void question_window::timer_tick()
{
    using log_contexts::timer1_timer;
    // While the quiz timer is not running, ticks do nothing.
    if (!quiz_timer_running())
        return;
    qint64 elapsed = 0;
    double minutes_left = 0;
    step(timer1_timer, [&] {
        // An unset start time (epoch seconds 0 or less) counts as no time elapsed.
        elapsed = quiz.quiz_started_at.toSecsSinceEpoch() > 0 ? now().toSecsSinceEpoch() - quiz.quiz_started_at.toSecsSinceEpoch() : 0;
        // Minutes left, cut to tenths. With a limit of 30 and 125 s elapsed: int_part(20.83) is
        // 20, divided by 10 gives 2.0 minutes used, so 28 are left.
        minutes_left = options.time_limit_minutes - int_part(elapsed * 10.0 / 60) / 10.0;
    });
    // Past the limit, the timer stops, a message is shown, the results window opens fresh and the
    // journal is removed.
    if (elapsed > static_cast<qint64>(options.time_limit_minutes) * 60) {
        stop_quiz_timer();
        step(timer1_timer, [] { message_box(QStringLiteral("Time has expired")); });
        step(timer1_timer, [] {
            forms::unload(window_names::results);
            forms::show(window_names::results);
        });
        remove_quiz_journal(quiz.student_name);
        return;
    }
    step(timer1_timer, [&] {
        setWindowTitle(QStringLiteral("Practice Test for ") + test_descriptor.test_name + QStringLiteral(" - Question ")
                       + str(quiz.current_position) + QStringLiteral(" of") + str(quiz.quiz_length) + QStringLiteral(" ---  Time Left:")
                       + str(minutes_left) + QStringLiteral(" min."));
    });
}

void question_window::open_viewer(const QString &window, const QString &file)
{
    // An empty file name opens no viewer.
    if (file.isEmpty())
        return;
    step(silent, [&] {
        // The viewer window is loaded when needed, and its browser shows the file from the media
        // folder.
        form *viewer = forms::get(window);
        viewer->show();
        if (auto *browser = viewer->findChild<html_view *>())
            browser->navigate(app_state.media_dir + file);
        viewer->repaint();
    });
}

void question_window::redraw_same_question()
{
    // The decrement makes show_quest show the same position again, with the new font.
    --quiz.current_position;
    show_quest();
}

void question_window::choose_font(int item)
{
    // An empty menu text falls back to Times New Roman. item is 1-based.
    app_state.font_name = menufont[item - 1]->text().isEmpty() ? QStringLiteral("Times New Roman") : menufont[item - 1]->text();
    step(silent, [] { save_setting(keys::savedfontname, app_state.font_name); });
    for (QAction *a : menufont)
        a->setChecked(false);
    menufont[item - 1]->setChecked(true);
    redraw_same_question();
}

void question_window::choose_size(int item)
{
    // item is 1-based, so item 1 gives size 8.
    app_state.font_size = font_sizes[item - 1];
    step(silent, [] { save_setting(keys::savedfont, current_size_text()); });
    for (QAction *a : menusize)
        a->setChecked(false);
    menusize[item - 1]->setChecked(true);
    redraw_same_question();
}
