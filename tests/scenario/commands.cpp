/*
 * Runs one line of a scenario script against the program under test. run_command looks up the
 * first word in the commands table, checks the argument count against the entry's least and most,
 * and refuses acting commands once a started program has ended. It then calls the handler with the
 * remaining words. Set-up handlers change settings, files, clock, seed, screen, colour scheme and
 * queued dialog replies. Acting handlers resolve targets through find_control or loaded_window,
 * throw scenario_error when a target is unreachable, and return quietly when accepts_input reports
 * the control disabled, as a real click on a disabled control would.
 */
#include "tests/scenario/commands.h"
#include "tests/scenario/controls.h"
#include "tests/scenario/keys.h"
#include "tests/scenario/live_page.h"
#include "tests/scenario/scenario_error.h"
#include "tests/scenario/settle.h"
#include "tests/scenario/script.h"
#include "app/startup.h"
#include "banks/bank_data.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/colour_scheme.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <stdexcept>

namespace {

using args = QStringList;

// Parses with QString::toInt in base 10, so "12" gives 12 while "1.5", "x" or an empty word throw,
// with `what` naming the argument in the message.
int whole_number(const QString &word, const QString &what)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok)
        throw scenario_error{QStringLiteral("%1 must be a whole number, not %2").arg(what, word)};
    return value;
}

// Passes when no start has happened yet, so only a program that was started and has since ended
// blocks acting commands.
void require_running(const scenario_state &state)
{
    if (state.started && state.has_ended())
        throw scenario_error{QStringLiteral("the program has ended")};
}

// Matches only the exact normalized signature, such as "click()", so invokeMethod below can call
// the method by name.
bool has_slot(QObject *object, const char *signature)
{
    return object->metaObject()->indexOfMethod(signature) >= 0;
}

// --- set-up ---

void set_setting(scenario_state &, const args &a)
{
    // The table entry guarantees exactly four arguments here.
    save_setting(a[0], a[1], a[2], a[3]);
}

void use_bank(scenario_state &state, const args &a)
{
    // The bank file is found relative to the script's folder, not the work folder that file and
    // remove use.
    QFile file(QDir(state.script_folder).filePath(a[0]));
    if (!file.open(QIODevice::ReadOnly))
        throw scenario_error{QStringLiteral("cannot read the bank file %1").arg(file.fileName())};
    const QByteArray json = file.readAll();
    QString test_id;
    // Parsing reads the test id and rejects a malformed file before anything is replaced; any
    // std::exception from the parser becomes a scenario_error that names the file.
    try {
        test_id = parse_bank(json).test_id;
    } catch (const std::exception &e) {
        throw scenario_error{QStringLiteral("bank file %1: %2").arg(a[0], QString::fromUtf8(e.what()))};
    }
    // Only a test the program knows can have its bank replaced.
    if (built_in_test_ids().contains(test_id))
        use_fixture_bank(json);
}

void write_file(scenario_state &state, const args &a)
{
    // Names are relative to the work folder; mkpath creates missing parent folders, so "sub/a.txt"
    // works in an empty folder.
    const QString path = QDir(state.work_folder).filePath(a[0]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate makes a rewrite replace the old content entirely; a write result below zero counts
    // as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(a[1].toUtf8()) < 0)
        throw scenario_error{QStringLiteral("cannot write the file %1").arg(a[0])};
    // A script can stand in for a program the program starts.
    if (a[1].startsWith(QLatin1String("#!")))
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void remove_file(scenario_state &state, const args &a)
{
    // The name is resolved against the work folder, as in write_file.
    delete_file(QDir(state.work_folder).filePath(a[0]));
}

void set_clock(scenario_state &, const args &a)
{
    // Text that is not ISO date-time yields an invalid QDateTime, and the command fails before the
    // clock changes.
    const QDateTime moment = QDateTime::fromString(a[0], Qt::ISODate);
    if (!moment.isValid())
        throw scenario_error{QStringLiteral("clock needs YYYY-MM-DDTHH:MM:SS, not %1").arg(a[0])};
    use_test_clock(moment);
}

void set_seed(scenario_state &, const args &a)
{
    bool ok = false;
    // toUInt rejects negative numbers and values too large for uint.
    const uint seed = a[0].toUInt(&ok);
    if (!ok)
        throw scenario_error{QStringLiteral("seed must be a whole number, not %1").arg(a[0])};
    set_random_base_seed(seed);
}

void set_screen(scenario_state &, const args &a)
{
    // Both numbers go through whole_number; nothing here requires them to be positive.
    set_test_screen_size(QSize(whole_number(a[0], QStringLiteral("the width")), whole_number(a[1], QStringLiteral("the height"))));
}

void set_scheme(scenario_state &, const args &a)
{
    // The match is case-sensitive, unlike reply's button names.
    if (a[0] != QLatin1String("light") && a[0] != QLatin1String("dark"))
        throw scenario_error{QStringLiteral("scheme needs light or dark, not %1").arg(a[0])};
    use_colour_scheme(a[0] == QLatin1String("dark") ? colour_scheme::dark : colour_scheme::light);
}

void queue_reply(scenario_state &state, const args &a)
{
    static const QHash<QString, reply> replies{{QStringLiteral("ok"), reply::ok},
                                               {QStringLiteral("cancel"), reply::cancel},
                                               {QStringLiteral("yes"), reply::yes},
                                               {QStringLiteral("no"), reply::no}};
    // The lookup uses the lowercased word, so "OK", "Ok" and "ok" all match.
    const auto it = replies.find(a[0].toLower());
    if (it == replies.end())
        throw scenario_error{QStringLiteral("reply needs OK, Cancel, Yes or No, not %1").arg(a[0])};
    // The queued entry keeps the button, the text (empty when absent), whether a text was given at
    // all, so an empty text differs from none, and the word as written.
    state.dialogs.queue({*it, a.value(1), a.size() > 1, a[0]});
}

// --- commands ---

void start(scenario_state &state, const args &a)
{
    // On a second start the old run is torn down first, so start_program never sees windows left
    // from before.
    if (state.started) {
        // A new process: no window and none of the old run's memory; settings and files stay.
        state.remove_windows();
        reset_program_state();
    }
    state.started = true;
    clear_program_ended();
    // With no argument, a.value(0) yields an empty command line.
    set_command_line(a.value(0));
    start_program();
}

void click(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    // Order matters: an unreachable control throws, while a reachable but disabled one is skipped
    // without error.
    if (!accepts_input(c))
        return; // a disabled control ignores the click
    // Actions are triggered directly; any other object needs a click() method, which
    // DirectConnection runs at once, before this command returns.
    if (auto *action = qobject_cast<QAction *>(c.object))
        action->trigger();
    else if (has_slot(c.object, "click()"))
        QMetaObject::invokeMethod(c.object, "click", Qt::DirectConnection);
    else
        throw scenario_error{QStringLiteral("%1 cannot be clicked").arg(c.name)};
}

void double_click(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    if (!accepts_input(c))
        return;
    // A control's own double_click() method wins over the item-view handling below.
    if (has_slot(c.object, "double_click()")) {
        QMetaObject::invokeMethod(c.object, "double_click", Qt::DirectConnection);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(c.object)) {
        // QListWidget turns this into itemDoubleClicked for the same entry.
        if (view->currentIndex().isValid())
            emit view->doubleClicked(view->currentIndex());
    } else {
        throw scenario_error{QStringLiteral("%1 cannot be double-clicked").arg(c.name)};
    }
}

void menu(scenario_state &, const args &a)
{
    // Walks from the window's menu bar through the captions: at each level the first non-separator
    // entry with exactly that text is taken. For "menu main File Open", File is found in the bar,
    // its menu is announced, then Open is triggered.
    form *window = loaded_window(a[0]);
    require_reachable(window);
    auto *bar = qobject_cast<QMenuBar *>(window->menuWidget());
    if (!bar)
        throw scenario_error{QStringLiteral("window %1 has no menu bar").arg(a[0])};
    QList<QAction *> entries = bar->actions();
    for (qsizetype i = 1; i < a.size(); ++i) {
        QAction *found = nullptr;
        QStringList captions;
        for (QAction *entry : entries) {
            if (entry->isSeparator())
                continue;
            // Every non-separator caption of the level is gathered for the error message, even
            // after a match.
            captions << quoted(entry->text());
            if (!found && entry->text() == a[i])
                found = entry;
        }
        if (!found)
            throw scenario_error{QStringLiteral("no menu item \"%1\" in window %2 (there are %3)").arg(a[i], a[0], captions.join(QStringLiteral(", ")))};
        // A hidden item is an error, but a disabled one ends the command quietly.
        if (!found->isVisible())
            throw scenario_error{QStringLiteral("menu item \"%1\" of window %2 is not visible").arg(a[i], a[0])};
        if (!found->isEnabled())
            return; // a disabled item does not open or act
        // The last caption is triggered even when it also opens a submenu.
        if (i == a.size() - 1) {
            found->trigger();
            return;
        }
        QMenu *sub = found->menu();
        if (!sub)
            throw scenario_error{QStringLiteral("menu item \"%1\" of window %2 opens no menu").arg(a[i], a[0])};
        // Emitted before the submenu's actions are read, so code that fills the menu as it opens
        // has run.
        emit sub->aboutToShow(); // as when the user opens it
        entries = sub->actions();
    }
}

void type_text(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    if (!accepts_input(c))
        return;
    // A read-only (locked) box takes no typing, like a disabled one.
    if (auto *edit = qobject_cast<QLineEdit *>(c.object)) {
        if (!edit->isReadOnly())
            edit->setText(a[1]);
    } else if (auto *edit = qobject_cast<QTextEdit *>(c.object)) {
        if (!edit->isReadOnly())
            edit->setPlainText(a[1]);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(c.object)) {
        if (!edit->isReadOnly())
            edit->setPlainText(a[1]);
    } else if (auto *box = qobject_cast<QComboBox *>(c.object); box && box->isEditable()) {
        // Each branch replaces the whole content instead of typing keystrokes, so any previous
        // text is gone.
        box->setEditText(a[1]);
    } else {
        throw scenario_error{QStringLiteral("%1 is not a text box").arg(c.name)};
    }
}

void select_entries(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    QList<int> rows;
    // Entry numbers are parsed before the enabled check, so a bad number fails even on a disabled
    // control.
    for (qsizetype i = 1; i < a.size(); ++i)
        rows << whole_number(a[i], QStringLiteral("a list entry"));
    if (!accepts_input(c))
        return;
    if (auto *box = qobject_cast<QComboBox *>(c.object)) {
        // A combo box takes exactly one entry; giving none is an error too.
        if (rows.size() != 1 || rows[0] < 0 || rows[0] >= box->count())
            throw scenario_error{QStringLiteral("%1 takes one entry from 0 to %2").arg(c.name).arg(box->count() - 1)};
        box->setCurrentIndex(rows[0]);
        return;
    }
    auto *view = qobject_cast<QAbstractItemView *>(c.object);
    if (!view || !view->model() || !view->selectionModel())
        throw scenario_error{QStringLiteral("%1 is not a list").arg(c.name)};
    QAbstractItemModel *model = view->model();
    // Rows count under the view's root index, so a view showing a subtree is checked against that
    // subtree.
    const int count = model->rowCount(view->rootIndex());
    for (int row : rows)
        if (row < 0 || row >= count)
            throw scenario_error{QStringLiteral("%1 has no entry %2").arg(c.name).arg(row)};
    // Only single-selection views refuse several rows; other modes are not checked.
    if (rows.size() > 1 && view->selectionMode() == QAbstractItemView::SingleSelection)
        throw scenario_error{QStringLiteral("%1 takes one selected entry").arg(c.name)};
    QItemSelectionModel *selection = view->selectionModel();
    // With no entries given, the selection is cleared.
    if (rows.isEmpty()) {
        selection->clearSelection();
        return;
    }
    const auto entry = [&](int row) { return model->index(row, 0, view->rootIndex()); };
    if (rows.size() == 1) {
        // One row becomes both the selection and the current entry.
        selection->setCurrentIndex(entry(rows[0]), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    QItemSelection wanted;
    for (int row : rows)
        wanted.select(entry(row), entry(row));
    selection->select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // For "select W.list 2 5" both rows are selected and the current entry moves to 5; NoUpdate
    // keeps the selection just made.
    selection->setCurrentIndex(entry(rows.last()), QItemSelectionModel::NoUpdate);
}

void arrow(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    auto *bar = qobject_cast<QAbstractSlider *>(c.object);
    if (!bar)
        throw scenario_error{QStringLiteral("%1 is not a scroll bar").arg(c.name)};
    // The direction is validated before the enabled check, so a malformed line fails even on a
    // disabled bar.
    if (a[1] != QLatin1String("up") && a[1] != QLatin1String("down"))
        throw scenario_error{QStringLiteral("arrow needs up or down, not %1").arg(a[1])};
    if (!accepts_input(c))
        return;
    // One single step, as a click on the bar's arrow.
    bar->triggerAction(a[1] == QLatin1String("up") ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

// The user brings the window to the front before typing into it or clicking in it.
void bring_to_front(form *window)
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    const QPointer<form> shown(window);
    // Waits up to 500 for activation; the QPointer turns null if the window is destroyed during
    // event processing, which also ends the wait.
    process_events_until([shown] { return !shown || shown->isActiveWindow(); }, 500);
}

void press_key(scenario_state &, const args &a)
{
    form *window = loaded_window(a[0]);
    require_reachable(window);
    // The key is parsed before any event processing, so a bad key name fails with the program
    // untouched.
    const key_stroke stroke = parse_key(a[1]);
    const QPointer<form> shown(window);
    bring_to_front(window);
    // The window may have been destroyed while bring_to_front processed events.
    if (!shown)
        return;
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    // Click sends a press then a release to the focused widget, or to the window when nothing in
    // it has focus.
    QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
}

void move_mouse(scenario_state &, const args &a)
{
    const control_ref c = find_control(a[0]);
    require_reachable(c);
    auto *widget = qobject_cast<QWidget *>(c.object);
    if (!widget)
        throw scenario_error{QStringLiteral("%1 is not a window control").arg(c.name)};
    // The point is in the widget's own coordinates; mapToGlobal supplies the matching screen
    // position, and no buttons are held.
    const QPoint at(px(whole_number(a[1], QStringLiteral("X"))), px(whole_number(a[2], QStringLiteral("Y"))));
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void close_window(scenario_state &, const args &a)
{
    form *window = loaded_window(a[0]);
    require_reachable(window);
    // close() runs the window's close handling, which may refuse.
    window->close();
}

void page_action(scenario_state &, const args &a)
{
    form *window = loaded_window(a[0]);
    require_reachable(window);
    // The meaning of a[2] depends on the action; only key and clicktext bring the window to the
    // front first.
    const QString &what = a[1];
    if (what == QLatin1String("key")) {
        const key_stroke stroke = parse_key(a[2]);
        bring_to_front(window);
        press_key_in_page(page_of(a[0]), a[0], stroke);
    } else if (what == QLatin1String("clicktext")) {
        bring_to_front(window);
        click_text_in_page(page_of(a[0]), a[0], a[2]);
    } else if (what == QLatin1String("choose") || what == QLatin1String("unchoose")) {
        const int place = whole_number(a[2], QStringLiteral("the answer place"));
        // A false result means the page has no input at that place.
        if (!page_of(a[0])->set_answer_input(place, what == QLatin1String("choose")))
            throw scenario_error{QStringLiteral("the page in %1 has no answer input %2").arg(a[0]).arg(place)};
    } else if (what == QLatin1String("fill")) {
        if (!page_of(a[0])->set_text_input(a[2]))
            throw scenario_error{QStringLiteral("the page in %1 has no text box").arg(a[0])};
    } else if (what == QLatin1String("click")) {
        click_page_element(page_of(a[0]), a[0], a[2]);
    } else {
        throw scenario_error{QStringLiteral("page needs choose, unchoose, fill, click, key or clicktext, not %1").arg(what)};
    }
}

void advance(scenario_state &, const args &a)
{
    bool ok = false;
    const double seconds = a[0].toDouble(&ok);
    if (!ok || seconds < 0)
        throw scenario_error{QStringLiteral("advance needs a number of seconds, not %1").arg(a[0])};
    // Seconds become milliseconds rounded to the nearest whole: "1.5" gives 1500 and "0.0004"
    // gives 0; negative numbers were rejected above.
    advance_timers(qRound64(seconds * 1000));
}

void wait(scenario_state &, const args &)
{
    // Settles, lets every page in every loaded window finish, then settles again for work those
    // pages queued; as a non-acting command it also runs after the program has ended.
    settle(wait_settle_ms);
    for (const QString &name : forms::loaded_names())
        if (form *window = forms::find(name))
            for (html_view *view : window->findChildren<html_view *>())
                let_page_finish(view);
    settle(wait_settle_ms);
}

// One script command: least and most count the words after the command's name.
struct command {
    const char *name;
    int least;    // arguments
    int most;     // -1: any number
    bool acts;    // acts on the program: needs it running, and lets it settle after
    void (*run)(scenario_state &, const args &);
    const char *usage;
};

// Looked up by name in order; each name occurs once. start does not act, so it may run after the
// program ended, yet run_command still reports it as acting.
const command commands[] = {
    {"setting", 4, 4, false, set_setting, "setting APP SECTION KEY VALUE"},
    {"bank", 1, 1, false, use_bank, "bank FILE"},
    {"file", 2, 2, false, write_file, "file NAME CONTENT"},
    {"remove", 1, 1, false, remove_file, "remove NAME"},
    {"clock", 1, 1, false, set_clock, "clock YYYY-MM-DDTHH:MM:SS"},
    {"seed", 1, 1, false, set_seed, "seed N"},
    {"screen", 2, 2, false, set_screen, "screen W H"},
    {"scheme", 1, 1, false, set_scheme, "scheme light|dark"},
    {"reply", 1, 2, false, queue_reply, "reply BUTTON [TEXT]"},
    {"start", 0, 1, false, start, "start ARGS"},
    {"click", 1, 1, true, click, "click WINDOW.CONTROL"},
    {"menu", 2, -1, true, menu, "menu WINDOW CAPTION..."},
    {"dblclick", 1, 1, true, double_click, "dblclick WINDOW.CONTROL"},
    {"type", 2, 2, true, type_text, "type WINDOW.CONTROL TEXT"},
    {"select", 1, -1, true, select_entries, "select WINDOW.CONTROL I..."},
    {"arrow", 2, 2, true, arrow, "arrow WINDOW.CONTROL up|down"},
    {"key", 2, 2, true, press_key, "key WINDOW KEY"},
    {"mouse", 3, 3, true, move_mouse, "mouse WINDOW.CONTROL X Y"},
    {"close", 1, 1, true, close_window, "close WINDOW"},
    {"page", 3, 3, true, page_action,
     "page WINDOW choose|unchoose K, page WINDOW fill TEXT, page WINDOW click ID, page WINDOW key KEY, page WINDOW clicktext TEXT"},
    {"advance", 1, 1, true, advance, "advance SECONDS"},
    {"wait", 0, 0, false, wait, "wait"},
};

} // namespace

bool run_command(scenario_state &state, const QStringList &words)
{
    // An empty line gives an empty name, which matches no entry and throws unknown command.
    const QString name = words.value(0);
    for (const command &c : commands) {
        if (name != QLatin1String(c.name))
            continue;
        // For "type main.name Bob", a is [main.name, Bob], two words, within type's limits of two
        // and two.
        const args a = words.mid(1);
        if (a.size() < c.least || (c.most >= 0 && a.size() > c.most))
            throw scenario_error{QStringLiteral("malformed line, write: %1").arg(QLatin1String(c.usage))};
        if (c.acts)
            require_running(state);
        c.run(state, a);
        // start counts as acting here, so the caller settles the program after startup.
        return c.acts || name == QLatin1String("start");
    }
    throw scenario_error{QStringLiteral("unknown command %1").arg(name)};
}
