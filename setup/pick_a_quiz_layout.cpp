// The setup screen's controls, placed in twips on the four tabs, and its menus.
#include "setup/pick_a_quiz_window.h"
#include "setup/count_box.h"
#include "setup/logo.h"
#include "setup/study_saver_tab.h"
#include "quiz/student_files.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/window_names.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The family given to the window font and to every set_font call in this file.
const QString sans = QStringLiteral("MS Sans Serif");

// Frames carry their caption on the top border, so that their contents may start near
// the top as the twips positions expect; the controls inside keep the program's style.
QStyle *frame_style()
{
    // Created once, on first use, and parented to the application, so every frame shares one
    // instance for the application's lifetime.
    static QStyle *style = [] {
        QStyle *s = QStyleFactory::create(QStringLiteral("Windows"));
        // QStyleFactory::create returns null when the style is not available, and the frames then
        // keep their default style.
        if (s)
            s->setParent(qApp);
        return s;
    }();
    return style;
}

// With no title, the frame is a plain border.
QGroupBox *make_frame(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &title = {})
{
    auto *frame = make<QGroupBox>(parent, name, left, top, width, height);
    frame->setTitle(title);
    if (QStyle *style = frame_style())
        frame->setStyle(style);
    return frame;
}

// A label with a sunken border showing a number, as the counts and delays are shown.
vb_label *make_number_box(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    // The box starts with no text, centred, on a white background with a bold font.
    auto *box = make_label(parent, name, left, top, width, height, QString(), Qt::AlignCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    set_back_color(box, Qt::white);
    set_font(box, sans, 9.75, true);
    return box;
}

QPushButton *make_button(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                         const QString &tip = {})
{
    auto *button = make<QPushButton>(parent, name, left, top, width, height);
    button->setText(caption);
    button->setToolTip(tip);
    // Enter presses the button that has the focus.
    button->setAutoDefault(true);
    return button;
}

QCheckBox *make_check(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                      bool checked, const QString &tip = {})
{
    auto *box = make<QCheckBox>(parent, name, left, top, width, height);
    box->setText(caption);
    box->setChecked(checked);
    box->setToolTip(tip);
    return box;
}

QScrollBar *make_spinner(QWidget *parent, const QString &name, int left, int top, int width, int height, int minimum, int maximum,
                         int value)
{
    // A vertical scroll bar serving as an up-down control: it steps one unit per arrow and per
    // page unless the caller widens the page step.
    auto *bar = make<QScrollBar>(parent, name, left, top, width, height);
    bar->setOrientation(Qt::Vertical);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}
} // namespace

// Everything is built in the constructor, in order: font, empty tab pages, the four tab builders,
// menus, the first size, and then connect_events once every member pointer has been set.
pick_a_quiz_window::pick_a_quiz_window() : form(window_names::setup)
{
    setWindowTitle(QStringLiteral("Start the QUIZ"));
    // Only the title and close hints are requested, so the title bar offers no minimise or
    // maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(sans);
    font.setPointSizeF(8.25);
    // The window font is set before any control exists, so each control inherits it unless
    // set_font replaces it.
    setFont(font);

    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    auto *layout = new QVBoxLayout(canvas);
    // A 120-twip margin surrounds the tab widget on every side.
    layout->setContentsMargins(px(120), px(120), px(120), px(120));
    SSTab1 = new QTabWidget(canvas);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Quiz setup"));
    layout->addWidget(SSTab1);
    const QStringList captions{QStringLiteral("General"), QStringLiteral("Advanced Options"), QStringLiteral("Select Categories"),
                               QStringLiteral("Kelvo Study Saver")};
    // Pages are added empty at indexes 0 to 3, and the builders below take them by index, so the
    // caption order decides which builder fills which page.
    for (int tab = 0; tab < captions.size(); ++tab) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_tab%1").arg(tab));
        SSTab1->addTab(page, captions[tab]);
    }
    build_general_tab(SSTab1->widget(0));
    build_options_tab(SSTab1->widget(1));
    build_categories_tab(SSTab1->widget(2));
    build_saver_tab(SSTab1->widget(3));
    build_menus();
    // The design size is below the least size, which the first resize enforces.
    resize(px(9660), px(6105));
    // Run once here so the least size and the control positions are applied before the window is
    // first shown.
    form_resize();
    connect_events();
}

void pick_a_quiz_window::build_general_tab(QWidget *page)
{
    const QString quiz_tip = QStringLiteral("Each Quiz contains 50+ Questions");
    Frame3 = make_frame(page, QStringLiteral("Frame3"), 120, 120, 5055, 5430, QStringLiteral("Select a Quiz"));
    const QStringList captions{QStringLiteral("Quiz &A"), QStringLiteral("Quiz &B"), QStringLiteral("Quiz &C"), QStringLiteral("Quiz &D"),
                               QStringLiteral("Ask ALL Questions"), QStringLiteral("Final Exam")};
    // which_quiz is indexed 1 to 6. Choices 1 to 4 form the left column and 5 and 6 a second
    // column to the right. For example, Quiz C (i = 3) sits at top 420 + 2 * 420 = 1260, and Final
    // Exam (i = 6) at 780 + 420 = 1200.
    for (int i = 1; i <= 6; ++i) {
        const bool whole_bank = i >= 5;
        auto *option = make<QRadioButton>(Frame3, QStringLiteral("which_quiz(%1)").arg(i), whole_bank ? 2760 : 480,
                                          whole_bank ? 780 + (i - 5) * 420 : 420 + (i - 1) * 420, whole_bank ? 2055 : 1455, 345);
        option->setText(captions[i - 1]);
        // Final Exam alone gets no tip.
        if (i <= 5)
            option->setToolTip(quiz_tip);
        which_quiz[i] = option;
    }
    // Quiz A starts chosen, which matches the start button's caption.
    which_quiz[1]->setChecked(true);
    Label2 = make_label(Frame3, QStringLiteral("Label2"), 2040, 1000, 555, 300, QStringLiteral("OR"), Qt::AlignCenter);
    set_font(Label2, sans, 9.75, true);

    Label6 = make_label(Frame3, QStringLiteral("Label6"), 240, 2160, 1935, 345, QStringLiteral("Total Questions:"),
                        Qt::AlignRight | Qt::AlignVCenter);
    howmany = make_number_box(Frame3, QStringLiteral("howmany"), 2280, 2160, 735, 345);
    Label1 = make_label(Frame3, QStringLiteral("Label1"), 240, 2640, 1935, 345, QStringLiteral("Ask"), Qt::AlignRight | Qt::AlignVCenter);
    // The count is typed into its box or stepped with the arrows, the keys and the wheel.
    VScroll2 = make_spinner(Frame3, QStringLiteral("VScroll2"), 3030, 2625, 255, 375, 0, 32767, 1000);
    // Page Up and Page Down step by ten instead of the spinner's usual one.
    VScroll2->setPageStep(10);
    // The bar takes no focus: its keys arrive through count_box, which is made after it so it can
    // be handed the bar.
    VScroll2->setFocusPolicy(Qt::NoFocus);
    howmanyq = make<count_box>(Frame3, QStringLiteral("howmanyq"), 2280, 2640, 735, 345, VScroll2);
    howmanyq->setAlignment(Qt::AlignCenter);
    set_font(howmanyq, sans, 9.75, true);
    Label5 = make_label(Frame3, QStringLiteral("Label5"), 3375, 2640, 1335, 345, QStringLiteral("&Questions"));
    Label5->setTextFormat(Qt::AutoText);
    // The buddy makes the label's access key give the focus to the count box.
    Label5->setBuddy(howmanyq);
    // Box and bar share one accessible name because both set the same count.
    for (QWidget *count : {static_cast<QWidget *>(howmanyq), static_cast<QWidget *>(VScroll2)})
        count->setAccessibleName(QStringLiteral("Number of questions to ask"));

    askwrong = make_check(Frame3, QStringLiteral("askwrong"), 240, 3240, 4695, 375,
                          QStringLiteral("Only ask qu&estions answered incorrectly last time."), false,
                          QStringLiteral("If you have taken this quiz before, this option will only ask the questions you got wrong last time."));
    // Without an access key, as after any choice of quiz: Alt+S is the "&Save Settings" menu.
    Command1 = make_button(Frame3, QStringLiteral("Command1"), 1080, 4080, 2895, 735, QStringLiteral("Start Quiz -A-"),
                           QStringLiteral("Starts the actual quiz"));
    set_font(Command1, sans, 12, true);
    Command1->setDefault(true);

    Frame6 = make_frame(page, QStringLiteral("Frame6"), 5340, 120, 3975, 3300);
    Label7 = make_label(Frame6, QStringLiteral("Label7"), 240, 240, 3495, 300, QStringLiteral("Enter Your Name:"));
    set_font(Label7, sans, 9.75, true);
    txtstudentname = make<QLineEdit>(Frame6, QStringLiteral("txtstudentname"), 240, 600, 3495, 405);
    txtstudentname->setAlignment(Qt::AlignCenter);
    txtstudentname->setMaxLength(student_name_limit); // the student's file names must fit
    txtstudentname->setText(QStringLiteral("STUDENT"));
    txtstudentname->setToolTip(QStringLiteral("Type your name here to keep a record of your scores"));
    set_font(txtstudentname, sans, 9.75);
    txtstudentname->setAccessibleName(QStringLiteral("Your name"));
    savesettings = make_button(Frame6, QStringLiteral("savesettings"), 240, 1200, 3495, 495, QStringLiteral("Sa&ve Settings"),
                               QStringLiteral("This will remember your settings for next time."));
    cmd_reset_user_history = make_button(Frame6, QStringLiteral("cmd_reset_user_history"), 240, 1860, 3495, 495,
                                         QStringLiteral("Reset &User History"), QStringLiteral("This will clear the students history."));
    cmd_view_progress = make_button(Frame6, QStringLiteral("cmd_view_progress"), 240, 2520, 3495, 495, QStringLiteral("View &Progress"),
                                    QStringLiteral("Your scores over time and by category, and a quiz on your weakest categories."));
    cmd_view_progress->setAccessibleName(QStringLiteral("View Progress"));

    Frame4 = make_frame(page, QStringLiteral("Frame4"), 5340, 3540, 3975, 2010);
    // The logo is drawn once here, at the box's size at this point.
    logo = make<picture_box>(Frame4, QStringLiteral("logo"), 120, 180, 3735, 1710);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(setup_logo(logo->size()));
}

void pick_a_quiz_window::build_options_tab(QWidget *page)
{
    Frame5 = make_frame(page, QStringLiteral("Frame5"), 120, 120, 9240, 5430);

    Frame8 = make_frame(Frame5, QStringLiteral("Frame8"), 240, 120, 8760, 855);
    restore_defaults = make_button(Frame8, QStringLiteral("restore_defaults"), 240, 240, 2655, 495,
                                   QStringLiteral("&Learning Mode (default)"),
                                   QStringLiteral("Shows full answer, allows back button and is not timed."));
    Command2 = make_button(Frame8, QStringLiteral("Command2"), 3052, 240, 2655, 495, QStringLiteral("Simulator &Mode"),
                           QStringLiteral("Simulates the real exam environment."));
    cmd_flashcards = make_button(Frame8, QStringLiteral("cmd_flashcards"), 5864, 240, 2655, 495, QStringLiteral("Flash Cards"),
                                 QStringLiteral("This presents the question in a flash card format, without displaying the answers."));
    // All three mode buttons get the same bold face.
    for (QPushButton *mode : {restore_defaults, Command2, cmd_flashcards})
        set_font(mode, sans, 8.25, true);

    Frame11 = make_frame(Frame5, QStringLiteral("Frame11"), 240, 1080, 4260, 975, QStringLiteral("Show Correct Answers When I'm"));
    answer_when_wrong = make_check(Frame11, QStringLiteral("answer_when_wrong"), 240, 390, 1815, 375, QStringLiteral("&Wrong"), true,
                                   QStringLiteral("Displays answer and explanation when question is answered wrong."));
    answer_when_right = make_check(Frame11, QStringLiteral("answer_when_right"), 2280, 390, 1815, 375, QStringLiteral("&Right"), false,
                                   QStringLiteral("Displays answer and explanation when question is answered right."));

    // The tip is shared by the check box and the minutes box.
    const QString timer_tip = QStringLiteral("Limits the amount of time you have to take the quiz.");
    Frame9 = make_frame(Frame5, QStringLiteral("Frame9"), 4740, 1080, 4260, 975, QStringLiteral("Timer Options:"));
    timeron = make_check(Frame9, QStringLiteral("timeron"), 240, 390, 1575, 375, QStringLiteral("&Timed Quiz"), false, timer_tip);
    timeamount = make<QLineEdit>(Frame9, QStringLiteral("timeamount"), 1920, 390, 615, 375);
    timeamount->setAlignment(Qt::AlignCenter);
    timeamount->setText(QStringLiteral("30"));
    timeamount->setToolTip(timer_tip);
    VScroll1 = make_spinner(Frame9, QStringLiteral("VScroll1"), 2550, 390, 255, 375, 0, 199, 170);
    for (QWidget *minutes : {static_cast<QWidget *>(timeamount), static_cast<QWidget *>(VScroll1)})
        minutes->setAccessibleName(QStringLiteral("Time limit in minutes"));
    timeamountlabel = make_label(Frame9, QStringLiteral("timeamountlabel"), 2880, 390, 615, 375, QStringLiteral("min."));
    // The minutes box, its spinner and its label all start hidden.
    for (QWidget *minute_control : {static_cast<QWidget *>(timeamount), static_cast<QWidget *>(VScroll1), static_cast<QWidget *>(timeamountlabel)})
        minute_control->setVisible(false);

    Frame12 = make_frame(Frame5, QStringLiteral("Frame12"), 240, 2160, 4260, 975, QStringLiteral("Randomization Options"));
    random_questions = make_check(Frame12, QStringLiteral("random_questions"), 240, 390, 1815, 375, QStringLiteral("Q&uestions"), false,
                                  QStringLiteral("Randomizes the order in which the questions are asked."));
    random_answers = make_check(Frame12, QStringLiteral("random_answers"), 2280, 390, 1815, 375, QStringLiteral("A&nswers"), true,
                                QStringLiteral("Randomizes the order that the answers are displayed."));

    Frame19 = make_frame(Frame5, QStringLiteral("Frame19"), 4740, 2160, 4260, 975);
    // This second Save Settings button has the same caption as the one on the first tab.
    cmdSaveSet = make_button(Frame19, QStringLiteral("cmdSaveSet"), 660, 270, 2940, 495, QStringLiteral("Sa&ve Settings"));
    set_font(cmdSaveSet, sans, 8.25, true);

    const QString count_tip = QStringLiteral("Tells you the number of correct answers for a question.");
    Frame10 = make_frame(Frame5, QStringLiteral("Frame10"), 240, 3240, 8760, 1215, QStringLiteral("Other Options"));
    scoregraph = make_check(Frame10, QStringLiteral("scoregraph"), 240, 330, 2535, 375, QStringLiteral("L&ive Scoring"), true,
                            QStringLiteral("Shows you your percentage correct as you take the quiz."));
    backb = make_check(Frame10, QStringLiteral("backb"), 3000, 330, 2535, 375, QStringLiteral("Bac&k Button"), true,
                       QStringLiteral("Allows you to review previously asked questions."));
    showhowmanyanswers = make_check(Frame10, QStringLiteral("showhowmanyanswers"), 5760, 330, 3015, 375,
                                    QStringLiteral("Show &# of Answers"), true, count_tip);
    chkEmbed = make_check(Frame10, QStringLiteral("chkEmbed"), 240, 750, 6015, 375,
                          QStringLiteral("&Embed Media Player for Online Tutor Files"), false, count_tip);

    Frame18 = make_frame(Frame5, QStringLiteral("Frame18"), 240, 4560, 8760, 735,
                         QStringLiteral("Use Radio Buttons for Single Answer Questions"));
    // Checked in the design; the box is alone in its frame, which carries the question as its
    // title.
    chkRadio = make_check(Frame18, QStringLiteral("chkRadio"), 240, 270, 1335, 375, QStringLiteral("Yes"), true);
}

void pick_a_quiz_window::build_categories_tab(QWidget *page)
{
    Frame7 = make_frame(page, QStringLiteral("Frame7"), 120, 120, 9240, 5430);
    lbl_cats_to_ask = make_label(Frame7, QStringLiteral("lbl_cats_to_ask"), 240, 180, 3735, 300, QStringLiteral("Categories to Ask:"));
    lbl_Cats_not_ask = make_label(Frame7, QStringLiteral("lbl_Cats_not_ask"), 5265, 180, 3735, 300,
                                  QStringLiteral("Categories NOT to Ask:"));
    for (vb_label *caption : {lbl_cats_to_ask, lbl_Cats_not_ask})
        set_font(caption, sans, 8.25, true);
    lst_cats_to_ask = make<QListWidget>(Frame7, QStringLiteral("lst_cats_to_ask"), 240, 510, 3735, 3810);
    lst_cats_not_to_ask = make<QListWidget>(Frame7, QStringLiteral("lst_cats_not_to_ask"), 5265, 510, 3735, 3810);
    // Extended selection lets several names be picked at once, and move_selected_names takes every
    // selected entry.
    for (QListWidget *list : {lst_cats_to_ask, lst_cats_not_to_ask})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lst_cats_to_ask->setAccessibleName(QStringLiteral("Categories to ask"));
    lst_cats_not_to_ask->setAccessibleName(QStringLiteral("Categories not to ask"));

    // The four move buttons stand in one column between the two lists.
    cmd_remove_cat = make_button(Frame7, QStringLiteral("cmd_remove_cat"), 4140, 1080, 960, 495, QStringLiteral(">"));
    cmd_remove_all_cat = make_button(Frame7, QStringLiteral("cmd_remove_all_cat"), 4140, 1740, 960, 495, QStringLiteral(">>"));
    cmd_add_cat = make_button(Frame7, QStringLiteral("cmd_add_cat"), 4140, 2640, 960, 495, QStringLiteral("<"));
    cmd_add_all_cat = make_button(Frame7, QStringLiteral("cmd_add_all_cat"), 4140, 3300, 960, 495, QStringLiteral("<<"));
    for (QPushButton *move : {cmd_remove_cat, cmd_remove_all_cat, cmd_add_cat, cmd_add_all_cat})
        set_font(move, sans, 9.75, true);

    cmd_start_cat_quiz = make_button(Frame7, QStringLiteral("cmd_start_cat_quiz"), 1260, 4470, 6720, 495,
                                     QStringLiteral("Start Quiz, Asking Only Questions in Selected Categories"));
    set_font(cmd_start_cat_quiz, sans, 8.25, true);
    // A centred note across the frame's full width, below the start button.
    Label4 = make_label(Frame7, QStringLiteral("Label4"), 240, 5040, 8760, 300, QStringLiteral("Note:  Questions will be asked from all quizzes."),
                        Qt::AlignCenter);
}

void pick_a_quiz_window::build_saver_tab(QWidget *page)
{
    auto *saver = make_frame(page, QStringLiteral("fra_study_saver"), 120, 120, 9240, 5430);
    // A large bold heading at the top of the saver tab, centred horizontally.
    Label12 = make_label(saver, QStringLiteral("Label12"), 600, 240, 7815, 615, QStringLiteral("Make This Test Your Screensaver"),
                         Qt::AlignHCenter | Qt::AlignTop);
    set_font(Label12, sans, 24, true);
    // A 30-twip sunken horizontal line runs under the heading.
    auto *Line1 = make<QFrame>(saver, QStringLiteral("Line1"), 600, 705, 7680, 30);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    cmdSet = make_button(saver, QStringLiteral("cmdSet"), 2880, 1080, 3015, 855, QStringLiteral(" Set as &DEFAULT Screen Saver "));
    set_font(cmdSet, sans, 8.25, true);

    Frame1 = make_frame(saver, QStringLiteral("Frame1"), 360, 2040, 8415, 2895);
    Label14 = make_label(Frame1, QStringLiteral("Label14"), 1800, 360, 5415, 375, QStringLiteral("Configure Your Kelvo Study Saver"),
                         Qt::AlignCenter);
    set_font(Label14, sans, 13.5, true);

    auto *random_frame = make_frame(Frame1, QStringLiteral("fra_saver_random"), 480, 840, 3495, 855);
    chkRandom = make_check(random_frame, QStringLiteral("chkRandom"), 360, 240, 2775, 375, QStringLiteral("Randomize Questions"), false);
    set_font(chkRandom, sans, 12);

    auto *answer_frame = make_frame(Frame1, QStringLiteral("fra_answer_delay"), 4440, 840, 3615, 855);
    lbldisplayans = make_number_box(answer_frame, QStringLiteral("lbldisplayans"), 240, 240, 375, 375);
    // The two delay spinners share the 0 to 32767 range and differ only in their starting values.
    VScroll4 = make_spinner(answer_frame, QStringLiteral("VScroll4"), 600, 240, 255, 375, 0, 32767, 3);
    VScroll4->setAccessibleName(QStringLiteral("Seconds before displaying answers"));
    lbl1 = make_label(answer_frame, QStringLiteral("lbl1"), 960, 240, 2535, 495, QStringLiteral("seconds before displaying answers"),
                      Qt::AlignLeft | Qt::AlignTop);
    lbl1->setWordWrap(true);

    auto *save_frame = make_frame(Frame1, QStringLiteral("fra_save_configuration"), 480, 1920, 3840, 855,
                                  QStringLiteral("Click Here to Save Your Configuration"));
    cmdok = make_button(save_frame, QStringLiteral("cmdok"), 480, 240, 2415, 495, QStringLiteral("Save Configuration"));
    set_font(cmdok, sans, 8.25, true);

    auto *correct_frame = make_frame(Frame1, QStringLiteral("fra_correct_delay"), 4440, 1920, 3615, 855);
    lbldisplaycorr = make_number_box(correct_frame, QStringLiteral("lbldisplaycorr"), 240, 240, 375, 375);
    VScroll3 = make_spinner(correct_frame, QStringLiteral("VScroll3"), 600, 240, 255, 375, 0, 32767, 6);
    VScroll3->setAccessibleName(QStringLiteral("Seconds before displaying correct answers"));
    Label13 = make_label(correct_frame, QStringLiteral("Label13"), 960, 240, 2535, 495,
                         QStringLiteral("seconds before displaying correct answer(s)"), Qt::AlignLeft | Qt::AlignTop);
    Label13->setWordWrap(true);

    // The heading shows a pointing hand when the mouse is over it.
    Label12->setCursor(Qt::PointingHandCursor);
}

void pick_a_quiz_window::build_menus()
{
    QMenuBar *bar = menuBar();
    // Each action gets an object name, so it can be found by name like the controls.
    const auto item = [](QMenu *menu, const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnu_file"));
    // This entry has no access key: Alt+S belongs to the bar's own Save Settings action.
    mnu_save_settings = item(file, QStringLiteral("mnu_save_settings"), QStringLiteral("Save Settings"));
    file->addSeparator();
    mnu_exit = item(file, QStringLiteral("mnu_exit"), QStringLiteral("E&xit Program"));

    QMenu *history = bar->addMenu(QStringLiteral("Histor&y"));
    history->setObjectName(QStringLiteral("mnu_history"));
    mnu_view_history = item(history, QStringLiteral("mnu_view_history"), QStringLiteral("View Test Score History"));
    mnu_view_progress = item(history, QStringLiteral("mnu_view_progress"), QStringLiteral("View Progress"));
    mnu_reset_history = item(history, QStringLiteral("mnu_reset_history"), QStringLiteral("Reset User History"));

    QMenu *mode = bar->addMenu(QStringLiteral("Testing M&ode"));
    mode->setObjectName(QStringLiteral("mnu_testing_mode"));
    mnu_simulator_mode = item(mode, QStringLiteral("mnu_simulator_mode"), QStringLiteral("Simulator Mode"));
    mnu_learning_mode = item(mode, QStringLiteral("mnu_learning_mode"), QStringLiteral("Learning Mode (default)"));

    // Alt+U is "Reset &User History".
    QMenu *update = bar->addMenu(QStringLiteral("U&pdate"));
    update->setObjectName(QStringLiteral("mnu_update"));
    mnu_check_upgrade = item(update, QStringLiteral("mnu_check_upgrade"), QStringLiteral("Check for Upgrade"));

    // A bare action on the bar itself rather than a menu, so choosing it acts at once.
    mnu_save_settings_bar = bar->addAction(QStringLiteral("&Save Settings"));
    mnu_save_settings_bar->setObjectName(QStringLiteral("mnu_save_settings_bar"));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnu_help"));
    // Alt+C and Alt+A work only inside the Help menu, as access keys of its entries.
    mnu_contents = item(help, QStringLiteral("mnu_contents"), QStringLiteral("&Contents"));
    mnu_about = item(help, QStringLiteral("mnu_about"), QStringLiteral("&About"));
}
