// The setup screen's life (load, activate, resize, unload), the General tab and the
// student's record, and the menus.
#include "setup/pick_a_quiz_window.h"
#include "setup/category_lists.h"
#include "setup/count_box.h"
#include "setup/quiz_start.h"
#include "quiz/quiz_journal.h"
#include "quiz/student_files.h"
#include "progress/progress_file.h"
#include "setup/study_saver_tab.h"
#include "flashcards/study_saver.h"
#include "setup/update_check.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/event_wait.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>

namespace {
// Minimum window size, converted through px() in form_resize before it is compared with the
// widget's size.
constexpr int minimum_width = 9780;
constexpr int minimum_height = 6795;
// Index of the categories tab in SSTab1, which form_load hides when the bank has no categories.
constexpr int categories_tab = 2;

// Finds the top-level widget that owns window and reports whether that widget is a QDialog; a
// window that belongs to no top-level widget counts as not a dialog.
bool is_dialog_window(QWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return qobject_cast<QDialog *>(top) != nullptr;
    return false;
}
} // namespace

// Wires every control and menu item to its handler; most handlers wrap their work in step(silent,
// ...).
void pick_a_quiz_window::connect_events()
{
    for (int i = 1; i <= 6; ++i)
        connect(which_quiz[i], &QRadioButton::clicked, this, [this, i] { which_quiz_click(i); });
    // The plain start button clears the category-quiz flag, so a quiz started from here never uses
    // the category selection left by an earlier category quiz.
    connect(Command1, &QPushButton::clicked, this, [this] {
        category_table.category_quiz = vb_false;
        start_the_quiz_from_command1();
    });
    connect(VScroll2, &QScrollBar::valueChanged, this, &pick_a_quiz_window::ask_count_scroll_change);
    connect(howmanyq, &QLineEdit::editingFinished, this, &pick_a_quiz_window::ask_count_typed);
    // The global student name follows each keystroke, so View and Reset History act on the name
    // currently in the box.
    connect(txtstudentname, &QLineEdit::textChanged, this, [](const QString &text) { quiz.student_name = text; });
    connect(cmd_reset_user_history, &QPushButton::clicked, this, &pick_a_quiz_window::reset_user_history);

    // Two buttons and two menu items all run the same save of the Advanced Options values.
    for (QPushButton *button : {savesettings, cmdSaveSet})
        connect(button, &QPushButton::clicked, this, &pick_a_quiz_window::save_settings);
    for (QAction *action : {mnu_save_settings, mnu_save_settings_bar})
        connect(action, &QAction::triggered, this, &pick_a_quiz_window::save_settings);
    connect(mnu_exit, &QAction::triggered, this, &pick_a_quiz_window::exit_program);
    connect(mnu_view_history, &QAction::triggered, this, &pick_a_quiz_window::view_history);
    connect(mnu_view_progress, &QAction::triggered, this, &pick_a_quiz_window::view_progress);
    connect(cmd_view_progress, &QPushButton::clicked, this, &pick_a_quiz_window::view_progress);
    connect(mnu_reset_history, &QAction::triggered, this, &pick_a_quiz_window::reset_user_history);
    connect(mnu_simulator_mode, &QAction::triggered, this, &pick_a_quiz_window::simulator_mode);
    connect(mnu_learning_mode, &QAction::triggered, this, &pick_a_quiz_window::learning_mode);
    connect(mnu_check_upgrade, &QAction::triggered, this, [this] { step(silent, [&] { check_for_upgrade(this); }); });
    connect(mnu_contents, &QAction::triggered, this,
            [this] { step(silent, [&] { open_document(this, QStringLiteral("kelvo.chm"), show_normal); }); });
    connect(mnu_about, &QAction::triggered, this, [] { step(silent, [] { forms::show_modal(window_names::about); }); });

    connect(restore_defaults, &QPushButton::clicked, this, &pick_a_quiz_window::learning_mode);
    connect(Command2, &QPushButton::clicked, this, &pick_a_quiz_window::simulator_mode);
    connect(cmd_flashcards, &QPushButton::clicked, this, &pick_a_quiz_window::show_flash_cards);
    connect(timeron, &QCheckBox::toggled, this, &pick_a_quiz_window::timeron_click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &pick_a_quiz_window::minute_scroll_change);
    // The radio-button option is applied globally the moment the box is toggled; show_options
    // blocks this signal when it sets the box in code.
    connect(chkRadio, &QCheckBox::toggled, this, [](bool checked) { options.use_radio_buttons = checked ? vb_true : vb_false; });

    // Wraps a move lambda so that it runs through step(silent, ...) when the signal fires.
    const auto guarded = [](auto move) { return [move] { step(silent, move); }; };
    connect(cmd_remove_cat, &QPushButton::clicked, this, guarded([this] { move_selected_names(lst_cats_to_ask, lst_cats_not_to_ask); }));
    connect(lst_cats_to_ask, &QListWidget::doubleClicked, this,
            guarded([this] { move_selected_names(lst_cats_to_ask, lst_cats_not_to_ask); }));
    connect(cmd_add_cat, &QPushButton::clicked, this, guarded([this] { move_selected_names(lst_cats_not_to_ask, lst_cats_to_ask); }));
    connect(lst_cats_not_to_ask, &QListWidget::doubleClicked, this,
            guarded([this] { move_selected_names(lst_cats_not_to_ask, lst_cats_to_ask); }));
    connect(cmd_remove_all_cat, &QPushButton::clicked, this, guarded([this] { move_all_names(lst_cats_to_ask, lst_cats_not_to_ask); }));
    connect(cmd_add_all_cat, &QPushButton::clicked, this, guarded([this] { move_all_names(lst_cats_not_to_ask, lst_cats_to_ask); }));
    connect(cmd_start_cat_quiz, &QPushButton::clicked, this, &pick_a_quiz_window::start_category_quiz);

    // Each study-saver bar is paired with the label that shows its number; saver_spinner_change
    // steps that label.
    connect(VScroll4, &QScrollBar::valueChanged, this, [this](int value) { saver_spinner_change(VScroll4, lbldisplayans, value); });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this](int value) { saver_spinner_change(VScroll3, lbldisplaycorr, value); });
    // Saves the two numbers as the labels show them, read through val and cint, together with the
    // random check box.
    connect(cmdok, &QPushButton::clicked, this, [this] {
        step(silent, [&] { save_saver_configuration(cint(val(lbldisplayans->text())), cint(val(lbldisplaycorr->text())), chkRandom->isChecked()); });
    });
    const auto install = [] { step(silent, [] { install_study_saver(); }); };
    connect(cmdSet, &QPushButton::clicked, this, install);
    connect(Label12, &vb_label::clicked, this, install);

    // The window that had the focus before this one tells a return from a message box
    // apart from coming back from another window of the program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        // Only a change to another window is recorded, so form_activate can tell a return from a
        // message box apart from a return from another program window.
        if (focused && focused != windowHandle())
            focus_left_for_dialog_ = is_dialog_window(focused);
    });
}

// Prepares the screen. Data loads, stored options and the student name are skipped while a quiz
// runs, and the unfinished-quiz question is asked only when no quiz is running.
void pick_a_quiz_window::form_load()
{
    using log_contexts::pick_a_quiz_load;
    // Loaded while a quiz runs (the question window keeps this screen loaded), the screen
    // shows that quiz and leaves its records and options alone.
    const bool quiz_running = forms::is_loaded(window_names::question);
    // The study-saver spinners start at 3 and 6. Their signals are blocked so that setting the
    // bars does not run saver_spinner_change, which would step the labels away from these values.
    step(pick_a_quiz_load, [this] {
        lbldisplayans->setText(QStringLiteral("3"));
        lbldisplaycorr->setText(QStringLiteral("6"));
        const QSignalBlocker block4(VScroll4), block3(VScroll3);
        VScroll4->setValue(3);
        VScroll3->setValue(6);
        chkRandom->setChecked(false);
    });
    step(pick_a_quiz_load, [this] {
        const QPixmap picture = load_picture(app_state.app_dir + QStringLiteral("oemsplash.gif"));
        // A picture larger than the logo's place is fitted into it, keeping its shape.
        const bool too_large = picture.width() > logo->width() || picture.height() > logo->height();
        // A picture that fits is shown at its own size rather than stretched.
        logo->setPixmap(too_large ? picture.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture);
    });
    // The question table is reloaded only when no quiz is running, so a running quiz keeps its
    // records.
    if (!quiz_running)
        reload_question_table();
    step(pick_a_quiz_load, [this] {
        // With no categories in the bank, the categories tab is hidden instead of showing empty
        // lists.
        if (category_table.has_categories == vb_false)
            SSTab1->setTabVisible(categories_tab, false);
    });
    step(pick_a_quiz_load, [&] {
        if (!quiz_running)
            quiz.student_name = get_setting(keys::studentname);
        txtstudentname->setText(quiz.student_name);
    });
    // Starting point for ask_count_scroll_change, which compares each bar value with the last one
    // to get the number of steps.
    step(pick_a_quiz_load, [this] { ask_count_scroll_last = 1000; });
    if (!quiz_running)
        load_stored_option_globals(pick_a_quiz_load);
    step(pick_a_quiz_load, [this] { show_ask_count(plain(quiz.quiz_length)); });
    step(pick_a_quiz_load, [this] { howmany->setText(plain(quiz.bank_question_count)); });
    step(pick_a_quiz_load, [this] { show_options(stored_option_values(pick_a_quiz_load)); });
    // Shows or hides the timer's amount box, label and bar to match the stored timer option.
    step(pick_a_quiz_load, [this] { timeron_click(); });
    step(pick_a_quiz_load, [this] { Frame1->setTitle(QStringLiteral("50+ Questions per Quiz")); });
    step(silent, [this] { centre_window(this); });
    if (quiz_running) {
        // The screen shows the running quiz's option and its "only wrong" request.
        step(pick_a_quiz_load, [this] { select_quiz_option(quiz.quiz_choice); });
        step(pick_a_quiz_load, [this] { askwrong->setChecked(quiz.only_wrong_requested == wrong_requested); });
    } else {
        // With no quiz running, the retake-wrong state is reset.
        step(pick_a_quiz_load, [] { quiz.retake_wrong = 0; });
        // Asked once the screen is up, for the name its name box shows.
        run_after_event(this, [this] { settle_unfinished_quiz(); });
    }
}

// Returns true when a new quiz may start, either because no journal exists for the typed name or
// because the student agreed to discard it. Returns false when the screen is unloaded, a quiz
// window is already loaded, the quiz is resumed, or the discard is refused.
bool pick_a_quiz_window::settle_unfinished_quiz()
{
    if (is_unloaded() || forms::is_loaded(window_names::question))
        return false;
    std::optional<quiz_journal> journal;
    step(silent, [&] { journal = find_quiz_journal(txtstudentname->text()); });
    if (!journal)
        return true;
    const QString title = QStringLiteral("Unfinished Quiz");
    // Answering "yes" resumes the quiz; the screen is hidden only if the question window actually
    // loaded.
    if (message_box(resume_question(*journal), buttons::yes_no, title) == reply::yes) {
        resume_quiz(*journal);
        step(silent, [this] {
            if (forms::is_loaded(window_names::question))
                hide();
        });
        return false;
    }
    // Answering "no" to the discard question leaves the journal in place and blocks the new quiz.
    if (message_box(QStringLiteral("Discard it? Your answers so far will not be graded."), buttons::yes_no, title) != reply::yes)
        return false;
    // The journal is removed under the name stored in it, not the text in the name box.
    remove_quiz_journal(journal->student_name);
    return true;
}

// Puts a set of option values into the Advanced Options controls; it is the counterpart of
// read_options.
void pick_a_quiz_window::show_options(const option_values &v)
{
    set_check_value(answer_when_wrong, v.answer_when_wrong);
    set_check_value(answer_when_right, v.answer_when_right);
    set_check_value(timeron, v.timeron);
    timeamount->setText(v.timeamount);
    set_check_value(random_questions, v.random_questions);
    set_check_value(random_answers, v.random_answers);
    set_check_value(scoregraph, v.scoregraph);
    set_check_value(backb, v.backb);
    set_check_value(showhowmanyanswers, v.showhowmanyanswers);
    set_check_value(chkEmbed, v.chkEmbed);
    // Set in code, the box leaves the option itself to the load, or to the quiz running.
    const QSignalBlocker block(chkRadio);
    set_check_value(chkRadio, v.chkRadio);
}

// Refills the category lists and puts the focus on the start button, except when activation only
// follows a closed message box.
void pick_a_quiz_window::form_activate()
{
    // Closing a message box gives the focus back; only coming from another window of the
    // program activates the screen anew.
    if (focus_left_for_dialog_ && activated_once_) {
        focus_left_for_dialog_ = false;
        return;
    }
    // Until the first activation has run, the dialog flag is ignored, so the lists are always
    // filled at least once.
    activated_once_ = true;
    using log_contexts::pick_a_quiz_activate;
    step(pick_a_quiz_activate, [this] { fill_category_lists(lst_cats_to_ask, lst_cats_not_to_ask); });
    step(pick_a_quiz_activate, [this] { Command1->setFocus(); });
}

// Each dimension is raised to its minimum on its own, so a resize that is too narrow but tall
// enough changes only the width.
void pick_a_quiz_window::form_resize()
{
    step(silent, [this] {
        if (width() < px(minimum_width))
            resize(px(minimum_width), height());
    });
    step(silent, [this] {
        if (height() < px(minimum_height))
            resize(width(), px(minimum_height));
    });
}

void pick_a_quiz_window::form_unload()
{
    // The wait cursor is released here too, in case the screen closes while a start is still
    // marked busy.
    if (busy_cursor_)
        QApplication::restoreOverrideCursor();
    busy_cursor_ = false;
    // Closing the setup screen closes the welcome screen; once no window is left the
    // program ends through end_program.
    step(silent, [] { forms::unload(window_names::welcome); });
}

// Options 1 to 4 are lettered quizzes that default to quiz_length questions; options 5 and 6 are
// labelled "Final Exam" and default to the count shown in howmany.
void pick_a_quiz_window::which_quiz_click(int index)
{
    step(silent, [&] {
        if (index <= 4) {
            Command1->setText(QStringLiteral("Start Quiz -") + quiz_letter(index) + QLatin1Char('-'));
            show_ask_count(plain(quiz.quiz_length));
        } else {
            Command1->setText(QStringLiteral("Final Exam"));
            show_ask_count(howmany->text());
        }
    });
}

// Selecting an option in code runs its Click, as the runtime does.
void pick_a_quiz_window::select_quiz_option(int index)
{
    // An index outside 1 to 6 raises err_subscript before which_quiz is indexed.
    if (index < 1 || index > 6)
        raise_error(err_subscript);
    which_quiz[index]->setChecked(true);
    which_quiz_click(index);
}

// Options 5 and 6 may ask up to the whole bank; the others are capped at quiz_length.
int pick_a_quiz_window::ask_count_cap() const
{
    return which_quiz[5]->isChecked() || which_quiz[6]->isChecked() ? quiz.bank_question_count : quiz.quiz_length;
}

// ask_count_shown keeps the last accepted text, so ask_count_typed can skip an unchanged entry or
// put it back after a bad one.
void pick_a_quiz_window::show_ask_count(const QString &count)
{
    howmanyq->setText(count);
    ask_count_shown = count;
}

// The bar's arrows step the count by one, its keys and the wheel by as many steps as the
// bar moved (Page Up and Page Down ten).
void pick_a_quiz_window::ask_count_scroll_change(int value)
{
    // A bar value that falls means upward steps. From a last value of 1000, a new value of 998
    // gives steps = 2 and adds 2 to the count, within the cap.
    const int steps = ask_count_scroll_last - value;
    double n = 0;
    step(silent, [&] { n = val(howmanyq->text()); });
    step(silent, [&] {
        if (steps < 0) { // the lower arrow
            n = n + steps;
            if (n < 1)
                n = 1;
        }
    });
    step(silent, [&] {
        if (steps > 0) { // the upper arrow
            n = n + steps;
            const int cap = ask_count_cap();
            if (n > cap)
                n = cap;
        }
    });
    step(silent, [&] {
        show_ask_count(plain(n));
        // Repaints at once so that the count updates while the bar is held down.
        howmanyq->repaint();
    });
    // The new value becomes the baseline for the next change.
    ask_count_scroll_last = value;
}

// Accepts a typed count. Unchanged text is ignored, a value below 1 puts back the last accepted
// count, and a larger value is clamped to the cap, so 80 with a cap of 50 shows 50.
void pick_a_quiz_window::ask_count_typed()
{
    const QString typed = howmanyq->text();
    if (typed == ask_count_shown)
        return;
    const double n = val(typed);
    if (n < 1) {
        show_ask_count(ask_count_shown);
        return;
    }
    show_ask_count(plain(std::min(n, static_cast<double>(ask_count_cap()))));
}

// View and Reset find the student's files by the name the quiz start cleans the typed
// name into, the name the files were written under.
void pick_a_quiz_window::view_history()
{
    step(silent, [this] {
        const QString files_name = cleaned_student_name(quiz.student_name);
        if (!history_file_exists(files_name)) {
            message_box(QStringLiteral("No history found for user ") + quiz.student_name
                        + QStringLiteral(".  Please take a quiz first and try again."));
            return;
        }
        open_document(this, history_file_name(files_name), show_maximised);
    });
}

void pick_a_quiz_window::view_progress()
{
    // The progress window shows the progress through its own show_progress method.
    step(silent, [] { forms::call(window_names::progress, "show_progress"); });
}

// Asks for confirmation, deletes the student's files and progress file, reloads the last results,
// and then reports a failure, an empty history, or success.
void pick_a_quiz_window::reset_user_history()
{
    reply answer = reply::no;
    step(silent, [&] {
        answer = message_box(QStringLiteral("Are you sure you want to clear all history for user ") + quiz.student_name + QLatin1Char('?'),
                             buttons::yes_no, QStringLiteral("Clear History?"));
    });
    if (answer != reply::yes) {
        step(silent, [] { message_box(QStringLiteral("History NOT cleared.")); });
        return;
    }
    int deleted = 0;
    QString failure;
    try {
        const QString name = cleaned_student_name(quiz.student_name);
        // The two delete counts are added; a total of zero means no history existed for the name.
        deleted = delete_student_files(name) + delete_progress_file(name);
    } catch (const app_error &error) {
        failure = error.description;
    }
    // Results are reloaded even after a failure, since some files may already have been deleted.
    step(silent, [] { load_last_results(); });
    step(silent, [&] {
        if (!failure.isEmpty())
            message_box(QStringLiteral("The history of ") + quiz.student_name + QStringLiteral(" could not be cleared:\n\n") + failure);
        else if (deleted == 0)
            message_box(QStringLiteral("No history found for user ") + quiz.student_name + QStringLiteral(", so there was nothing to clear."));
        else
            message_box(quiz.student_name + QStringLiteral(" history has been cleared."));
    });
}

void pick_a_quiz_window::exit_program()
{
    reply answer = reply::no;
    step(silent, [&] {
        answer = message_box(QStringLiteral("Are you sure you want to exit the program?"), buttons::yes_no, QStringLiteral("Exit Program?"));
    });
    // The process ends only on a "yes"; any other answer leaves the program running.
    if (answer == reply::yes)
        end_process();
}

// The box is checked only when check_box_value turns the stored value into 1.
void pick_a_quiz_window::set_check_value(QCheckBox *box, int value)
{
    box->setChecked(check_box_value(value) == 1);
}

// Turns a box into the 1 or 0 that read_options stores.
int pick_a_quiz_window::check_value(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}
