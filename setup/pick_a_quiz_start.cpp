// Starting a quiz from the setup screen: the start button and the category chooser's start
// end here.
#include "setup/pick_a_quiz_window.h"
#include "setup/quiz_start.h"
#include "setup/category_lists.h"
#include "setup/count_box.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

// Gathers the screen's choices into a quiz_request, shows the wait cursor while start_quiz builds
// the quiz, and hides this screen only when the outcome is build_outcome::built; for any other
// outcome the screen stays up.
void pick_a_quiz_window::start_the_quiz_from_command1()
{
    // A new quiz would replace the journal of the student's unfinished one: offered first,
    // for a name typed after the screen opened as for the one it opened with.
    if (!settle_unfinished_quiz())
        return;
    quiz_request request;
    step(silent, [&] {
        // When more than one option is checked, the highest checked index wins; when none is,
        // request.choice keeps the value quiz_request starts with.
        for (int i = 1; i <= 6; ++i)
            if (which_quiz[i]->isChecked())
                request.choice = i;
    });
    ask_count_typed(); // a count still being typed counts as typed
    request.count_shown = howmanyq->text();
    request.total_shown = howmany->text();
    request.typed_name = txtstudentname->text();
    request.only_wrong = askwrong->isChecked();
    request.options = read_options();
    // busy_cursor_ keeps the override cursor pushed only once, so the single restore below
    // balances it; form_unload also restores it if the flag is still set.
    step(silent, [this] {
        if (!busy_cursor_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_cursor_ = true;
    });
    build_outcome outcome = build_outcome::nothing_wrong;
    step(silent, [&] { outcome = start_quiz(request); });
    step(silent, [&] {
        if (busy_cursor_)
            QApplication::restoreOverrideCursor();
        busy_cursor_ = false;
        if (outcome == build_outcome::built)
            hide();
    });
}

// Rebuilds both category lists, then moves every category not named in names out of "Categories to
// Ask". The match ignores case and surrounding spaces, so names {" routing "} keeps "Routing" and
// moves "Switching" out.
void pick_a_quiz_window::start_category_quiz_over(const QStringList &names)
{
    step(silent, [this] { fill_category_lists(lst_cats_to_ask, lst_cats_not_to_ask); });
    step(silent, [&] {
        for (int i = 0; i < lst_cats_to_ask->count(); ++i) {
            const QString name = lst_cats_to_ask->item(i)->text().trimmed();
            const bool asked = std::any_of(names.begin(), names.end(),
                                           [&](const QString &n) { return n.trimmed().compare(name, Qt::CaseInsensitive) == 0; });
            // Selection here marks the categories to move out; move_selected_names then moves
            // exactly the selected ones.
            lst_cats_to_ask->item(i)->setSelected(!asked);
        }
        move_selected_names(lst_cats_to_ask, lst_cats_not_to_ask);
    });
    start_category_quiz();
}

// Sets up a category quiz on option 5 with "only wrong" cleared, then marks each category left in
// "Categories to Ask". The flag and the cleared selection set in the first steps stay set even
// when an empty list returns early.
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
    // Called directly rather than through Command1's click, which would first reset
    // category_table.category_quiz to vb_false.
    start_the_quiz_from_command1();
}
