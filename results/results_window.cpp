/*
 * Builds the results screen in design units, fills it from the global quiz state in form_load, and
 * answers its buttons, filter options and question list. form_load keeps an order: calc_list
 * recounts missed_count before cmd_retake is hidden on zero, and the wrong list is rebuilt before
 * testing.log's second section writes it out. The category breakdown's module_scores and
 * module_names stay in the window until save_history turns them into the history entry. Closing
 * the window ends the program, so moving to another screen goes through hide.
 */
#include "results/results_window.h"
#include "results/history.h"
#include "results/list_box.h"
#include "results/results_artwork.h"
#include "results/score_report.h"
#include "progress/progress_file.h"
#include "runner/answer_display.h"
#include "setup/quiz_start.h"
#include "quiz/session.h"
#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/geometry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Design units; setFixedSize converts them with px, and every make call takes positions and sizes
// in the same units.
constexpr int design_width = 9165;
constexpr int design_height = 6480;
const QString sans = QStringLiteral("MS Sans Serif");

// The results screen's labels are bold and hang from their top.
vb_label *results_label(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                        double points, Qt::Alignment alignment = Qt::AlignLeft)
{
    vb_label *label = make_label(parent, name, left, top, width, height, caption, alignment | Qt::AlignTop);
    set_font(label, sans, points, true);
    return label;
}

QPushButton *make_button(QWidget *parent, const QString &name, int left, int top, const QString &caption)
{
    auto *button = make<QPushButton>(parent, name, left, top, 3015, 495);
    button->setText(caption);
    set_font(button, sans, 8.25);
    // Enter presses the button that has the focus, as in a dialog.
    button->setAutoDefault(true);
    return button;
}
} // namespace

results_window::results_window() : form(window_names::results)
{
    // setFixedSize keeps the window at the design size, so the design positions below hold.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    set_back_color(canvas, Qt::white);
    setFixedSize(px(design_width), px(design_height));

    background = make<picture_box>(canvas, QStringLiteral("Image1"), 0, 0, design_width, design_height);
    // Drawn as for an imperfect score; show_score redraws it once the percentage is known.
    background->setPixmap(results_background(background->size(), false));

    total_score = make<QWidget>(canvas, QStringLiteral("total_score"), 120, 0, 9015, 495);
    set_back_color(total_score, vb_color(0x000000FF));
    // right_score sits inside total_score at zero width; show_score widens it to the score's
    // share, forming a bar over total_score.
    right_score = make<QWidget>(total_score, QStringLiteral("right_score"), 0, 0, 0, 495);
    set_back_color(right_score, vb_color(0x00C00000));

    results_label(canvas, QStringLiteral("Label1"), 120, 600, 1665, 300, QStringLiteral("Total Right:"), 12, Qt::AlignRight);
    rig = results_label(canvas, QStringLiteral("rig"), 1800, 600, 975, 375, QString(), 13.5);
    results_label(canvas, QStringLiteral("Label2"), 2880, 600, 2025, 300, QStringLiteral("Total Questions:"), 12, Qt::AlignRight);
    tot = results_label(canvas, QStringLiteral("tot"), 4920, 600, 975, 375, QString(), 13.5);
    results_label(canvas, QStringLiteral("Label3"), 600, 960, 2505, 300, QStringLiteral("Your Score:"), 12, Qt::AlignRight);
    per = results_label(canvas, QStringLiteral("per"), 3360, 960, 975, 375, QString(), 13.5);

    Command2 = make_button(canvas, QStringLiteral("Command2"), 6000, 1440, QStringLiteral("View/Print Your Score History"));
    cmd_retake = make_button(canvas, QStringLiteral("cmd_retake"), 6000, 2040, QStringLiteral("Retake Quiz Using Incorrect Answers"));
    Command1 = make_button(canvas, QStringLiteral("Command1"), 6000, 2640, QStringLiteral("&Quit to Menu"));
    // Command1 is the default button and form_load gives it the focus, so Enter on the fresh
    // screen quits to the menu.
    Command1->setDefault(true);
    cmd_view_progress = make_button(canvas, QStringLiteral("cmd_view_progress"), 6000, 3240, QStringLiteral("View &Progress"));
    cmd_view_progress->setAccessibleName(QStringLiteral("View Progress"));

    list_cat = make<QListWidget>(canvas, QStringLiteral("list_cat"), 240, 1440, 5415, 1950);
    set_font(list_cat, QStringLiteral("Courier New"), 8.25);
    Label4 = results_label(canvas, QStringLiteral("Label4"), 480, 3600, 5415, 495, QString(), 9.75);

    // Place and width of each filter option on the row at 4200; the index is whichq's, as
    // selected_filter reads it.
    const struct {
        int left, width;
        const char *caption;
    } options_row[] = {{240, 3255, "Show &Missed Questions"}, {3480, 3135, "Show &All Questions"}, {6600, 2415, "Show &Correct Questions"}};
    for (int i = 0; i < 3; ++i) {
        auto *option = make<QRadioButton>(canvas, QStringLiteral("whichq(%1)").arg(i), options_row[i].left, 4200, options_row[i].width, 255);
        option->setText(QString::fromLatin1(options_row[i].caption));
        set_font(option, sans, 8.25);
        // The click has already checked the option, so calc_list reads the new filter.
        connect(option, &QRadioButton::clicked, this, [this] { calc_list(); });
        whichq << option;
    }
    whichq[1]->setChecked(true);

    List1 = make<list_box>(canvas, QStringLiteral("List1"), 120, 4440, 9015, 1425);
    set_font(List1, sans, 8.25);
    auto *hint = make<QLabel>(canvas, QStringLiteral("Label5"), 2760, 5880, 4215, 375);
    hint->setText(QStringLiteral("Double-click a line above to view question details."));
    set_font(hint, sans, 8.25);

    list_cat->setAccessibleName(QStringLiteral("Score by category"));
    List1->setAccessibleName(QStringLiteral("Questions of the quiz"));
    // Tab follows the reading order: the breakdown, the buttons beside it, the filter and
    // the list it fills.
    QList<QWidget *> order{list_cat, Command2, cmd_retake, Command1};
    for (QRadioButton *option : whichq)
        order << option;
    order << List1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(List1, &list_box::double_clicked, this, [this] { show_question_details(); });
    connect(Command2, &QPushButton::clicked, this, [this] { open_history(); });
    connect(cmd_retake, &QPushButton::clicked, this, [this] { retake(); });
    connect(Command1, &QPushButton::clicked, this, [this] { quit_to_menu(); });
    // The progress screen is reached by its window name through forms::call, with no pointer held
    // to it.
    connect(cmd_view_progress, &QPushButton::clicked, this,
            [] { step(silent, [] { forms::call(window_names::progress, "show_progress"); }); });
}

void results_window::form_load()
{
    using log_contexts::finalscore_load;
    // Each action is its own step under finalscore_load, so one that raises does not keep the
    // later ones from running.
    step(finalscore_load, [] { stop_quiz_timer(); });
    step(finalscore_load, [] { write_testing_log_first_section(); });
    step(finalscore_load, [this] { cmd_retake->show(); });
    step(finalscore_load, [this] { setWindowTitle(QStringLiteral("Practice Test Results for: ") + test_descriptor.test_name); });
    step(finalscore_load, [] { forms::unload(window_names::question); });
    step(finalscore_load, [this] { centre_window(this); });
    show_score();
    step(finalscore_load, [this] { calc_list(); });
    step(finalscore_load, [this] {
        if (quiz.missed_count == 0)
            cmd_retake->hide();
    });
    step(finalscore_load, [this] { show_category_breakdown(); });
    step(finalscore_load, [] { rebuild_wrong_list(); });
    step(finalscore_load, [] { append_testing_log_second_section(); });
    Command1->setFocus();
}

void results_window::show_score()
{
    using log_contexts::finalscore_load;
    // A quiz of no questions has no percentage: per stays empty and the bar all red.
    int pct = 0;
    step(finalscore_load, [this] { rig->setText(str(quiz.right_count)); });
    step(finalscore_load, [this] { tot->setText(str(quiz.quiz_length)); });
    step(finalscore_load, [&] {
        // pct is captured by reference, so the bar, message and picture steps use the value set
        // here, or 0 if percentage raised.
        pct = percentage(quiz.right_count, quiz.quiz_length);
        per->setText(str(pct) + QLatin1Char('%'));
    });
    step(finalscore_load, [&] {
        // place takes design units, hence twips; for 57% the bar covers 57 hundredths of
        // total_score's width, divided by 100 in integers.
        place(right_score, 0, 0, twips(total_score->width()) * pct / 100, twips(total_score->height()));
    });
    step(finalscore_load, [&] {
        Label4->setText(pct == 100 ? QStringLiteral("Congratulations, you scored perfect!") : QStringLiteral("Take this test until you get 100%"));
    });
    // percentage floors, so 199 of 200 gives 99 and no rosette; only an exact 100 draws it.
    step(finalscore_load, [&] { background->setPixmap(results_background(background->size(), pct == 100)); });
}

void results_window::show_category_breakdown()
{
    // Without categories the list is hidden and module_scores and module_names keep what they
    // held.
    if (category_table.has_categories == vb_false) {
        list_cat->hide();
        return;
    }
    list_cat->show();
    list_cat->clear();
    module_scores.clear();
    module_names.clear();
    // The lines fill the list; the score texts and names are kept for save_history.
    const category_breakdown breakdown = build_category_breakdown();
    list_cat->addItems(breakdown.lines);
    module_scores = breakdown.module_scores;
    module_names = breakdown.module_names;
}

int results_window::selected_filter() const
{
    // whichq[1] checked, or no option checked at all, falls through to all questions.
    if (whichq[0]->isChecked())
        return missed_questions;
    if (whichq[2]->isChecked())
        return right_questions;
    return all_questions;
}

void results_window::calc_list()
{
    question_list list;
    // If list_questions raises, list stays default-built, so the list is emptied and missed_count
    // set to 0.
    step(silent, [&] { list = list_questions(selected_filter()); });
    List1->clear();
    List1->addItems(list.lines);
    // missed_count counts wrong answers whatever the filter, so any option gives the same count.
    quiz.missed_count = list.missed_count;
}

void results_window::save_history()
{
    // Read once so the history entry and the progress record carry the same time.
    const QDateTime finished = now();
    // A quiz of no questions has no percentage, and so no entry.
    QString entry;
    step(silent, [&] { entry = history_entry({quiz.quiz_choice, quiz.right_count, quiz.quiz_length, finished, module_scores, module_names}); });
    // An empty entry means history_entry raised, and the progress record is skipped as well.
    if (entry.isEmpty())
        return;
    try {
        // A history that cannot be read or replaced is only noted; the progress record is still
        // written.
        add_history_entry(history_file_name(quiz.student_name), history_header(quiz.student_name, test_descriptor.test_name), entry);
    } catch (const app_error &error) {
        note_unsaved_file(log_contexts::save_history, error);
    }
    // The same quiz in the student's progress, in a file of its own.
    step(silent, [&] {
        // percentage is worked out again; a non-empty entry already needed quiz_length to be
        // non-zero.
        append_progress_record(quiz.student_name, finished_quiz_record(percentage(quiz.right_count, quiz.quiz_length), finished));
    });
}

void results_window::show_question_details()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty()) {
        step(silent, [] { message_box(QStringLiteral("You must select a question"), buttons::ok); });
        return;
    }
    const QString line = selected.first()->text();
    step(silent, [&] {
        // The line's leading number is its quiz position, which question_at turns into a
        // question_table slot; current_record and current_question are set before show_answer
        // shows them.
        const int n = question_at(position_of_line(line));
        current_record = question_table[n];
        quiz.current_question = n;
        show_answer(answer_display::shown);
    });
}

void results_window::open_history()
{
    step(silent, [this] {
        // This is the file add_history_entry writes for the student, so the page shows the saved
        // quizzes, newest first.
        open_document(this, history_file_name(quiz.student_name), show_maximised);
    });
}

void results_window::retake()
{
    step(silent, [] { retake_wrong_answers(quiz.quiz_choice); });
    // Nothing took over: leaving now would end the program with the results unseen.
    if (!forms::is_loaded(window_names::setup) && !forms::is_loaded(window_names::question))
        return;
    step(silent, [this] { hide(); });
    step(silent, [this] { forms::unload(form_name()); });
}

void results_window::quit_to_menu()
{
    // The welcome screen was closed at the quiz's end, so showing it runs the whole
    // start-up sequence again.
    step(silent, [] { forms::show(window_names::welcome); });
    // hide, not close: closing runs closeEvent, which ends the program.
    step(silent, [this] { hide(); });
}

void results_window::closeEvent(QCloseEvent *event)
{
    // Closing the results screen ends the program, whatever else is still loaded.
    event->ignore();
    // The ignored event keeps Qt from closing the window on its own; exit_program does the ending.
    forms::exit_program();
}

void results_window::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter that reaches the window, not taken by a focused button or by List1, clicks Quit to
        // Menu.
        Command1->click();
        return;
    }
    form::keyPressEvent(event);
}
