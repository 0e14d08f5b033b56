// Starting a quiz from the setup screen: the start button, the category chooser's start
// and the results screen's retake all end here.
#include "setup/pick_a_quiz_window.h"
#include "setup/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {
const QString question_window = QStringLiteral("quest3");

void show_first_question()
{
    if (!QMetaObject::invokeMethod(forms::get(question_window), "show_quest"))
        raise_error(438, QStringLiteral("Object doesn't support this property or method"));
}
} // namespace

void pick_a_quiz_window::start_the_quiz_from_command1()
{
    step(silent, [] {
        for (int c = 1; c <= 100; ++c) {
            category_table.cat_total[c] = 0;
            category_table.cat_right[c] = 0;
        }
    });
    step(silent, [] {
        for (int q = 1; q <= 1000; ++q)
            question_table[q].typed_answer.clear();
    });
    step(silent, [] { randomize(); });
    step(silent, [this] { options.timed_quiz = check_value(timeron); });
    step(silent, [this] {
        if (!busy_cursor_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_cursor_ = true;
    });
    // A minute text past the 16-bit range leaves the previous quiz's limit.
    step(silent, [this] { options.time_limit_minutes = minutes_in_box(timeamount->text()); });
    step(silent, [this] { quiz.quiz_length = cint(val(howmanyq->text())); });
    step(silent, [] {
        if (options.time_limit_minutes < 1)
            options.time_limit_minutes = 1;
    });
    step(silent, [] { quiz.quiz_started_at = now(); });
    step(silent, [this] {
        quiz.student_name = cleaned_student_name(txtstudentname->text());
        save_setting(keys::studentname, quiz.student_name);
    });
    step(silent, [] { load_last_results(); });
    step(silent, [this] {
        for (int i = 1; i <= 6; ++i)
            if (which_quiz[i]->isChecked())
                choose_quiz(i, val(howmany->text()), val(howmanyq->text()));
    });
    step(silent, [] { quiz.right_count = 0; });
    step(silent, [this] { hand_over_options(read_options()); });
    step(silent, [] {
        forms::show(question_window);
        forms::get(question_window)->repaint();
    });
    step(silent, [this] { quiz.only_wrong_requested = askwrong->isChecked() ? 1 : 99; });

    build_outcome outcome = build_outcome::built;
    step(silent, [&] { outcome = build_ask_order(); });
    if (outcome == build_outcome::nothing_wrong) {
        step(silent, [] { message_box(QStringLiteral("You did not get any wrong.")); });
        // No quiz to ask: the question window goes out of sight and the student is back
        // on this screen to choose another quiz.
        step(silent, [] { forms::hide(question_window); });
        step(silent, [this] {
            if (busy_cursor_)
                QApplication::restoreOverrideCursor();
            busy_cursor_ = false;
            if (!isVisible())
                centre_window(this);
            show();
            activateWindow();
        });
        return;
    }

    step(silent, [] { mark_quiz_in_last_results(); });
    step(silent, [] { mark_questions_in_quiz(); });
    step(silent, [] {
        if (options.randomize_questions == 1 && quiz.only_wrong_requested != 1)
            shuffle_ask_order();
    });
    step(silent, [] {
        quiz.current_question = 0;
        quiz.current_position = 0;
        quiz.right_count = 0;
    });
    step(silent, [] { show_first_question(); });
    step(silent, [] { test_descriptor.wrong_count = 0; });
    step(silent, [this] {
        if (busy_cursor_)
            QApplication::restoreOverrideCursor();
        busy_cursor_ = false;
        hide();
    });
}

void pick_a_quiz_window::start_category_quiz()
{
    step(silent, [this] { select_quiz_option(5); });
    step(silent, [this] { askwrong->setChecked(false); });
    step(silent, [] { category_table.category_quiz = vb_true; });
    step(silent, [] {
        for (int c = 1; c <= 50; ++c)
            category_table.cat_selected[c] = vb_false;
    });
    if (lst_cats_to_ask->count() == 0) {
        step(silent, [] { message_box(QStringLiteral("You must select at least one category")); });
        return;
    }
    step(silent, [this] {
        QStringList names;
        for (int i = 0; i < lst_cats_to_ask->count(); ++i)
            names << lst_cats_to_ask->item(i)->text();
        mark_selected_categories(names);
    });
    start_the_quiz_from_command1();
}
