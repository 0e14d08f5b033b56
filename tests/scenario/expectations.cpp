/*
 * Checks one `expect` line by branching on its first word to a checker that reads one kind of
 * program state: queued message and input boxes, shell records, files in the work folder,
 * settings, the error log, globals, pages, or window and control properties. Each checker returns
 * a verdict holding pass or fail, the expectation as written and what was found. Box and record
 * checks consume the oldest queued entry, so successive `expect message` lines match boxes in the
 * order they were shown, and each entry is checked once. Malformed lines and unknown comparisons
 * throw scenario_error instead of producing a failed verdict.
 */
#include "tests/scenario/expectations.h"
#include "tests/scenario/controls.h"
#include "tests/scenario/globals_table.h"
#include "tests/scenario/live_page.h"
#include "tests/scenario/scenario_error.h"
#include "tests/scenario/script.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "platform/settings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>

namespace {

// The only properties allowed after a single dot, as in "Main.left"; any other one-dot subject is
// malformed.
const QStringList window_geometry{QStringLiteral("caption"), QStringLiteral("left"), QStringLiteral("top"),
                                  QStringLiteral("width"), QStringLiteral("height")};

// Never returns; `how` gives the correct form, so the error reads e.g. "write: expect file NAME OP
// TEXT".
[[noreturn]] void malformed(const QString &how)
{
    throw scenario_error{QStringLiteral("malformed expectation, write: expect %1").arg(how)};
}

// Both bounds are inclusive and count the first word too, so "file a.txt = hello" is 4 words.
void require_words(const QStringList &words, qsizetype low, qsizetype high, const QString &how)
{
    if (words.size() < low || words.size() > high)
        malformed(how);
}

// "~" tests for a substring, so "~" with an empty wanted text always holds. Called with two empty
// strings, it only rejects an unknown operator.
bool holds(const QString &op, const QString &found, const QString &wanted)
{
    if (op == QLatin1String("="))
        return found == wanted;
    if (op == QLatin1String("!="))
        return found != wanted;
    if (op == QLatin1String("~"))
        return found.contains(wanted);
    if (op == QLatin1String("!~"))
        return !found.contains(wanted);
    throw scenario_error{QStringLiteral("unknown comparison %1 (=, !=, ~, !~)").arg(op)};
}

// The comparison of a found text with the wanted one, reported as "SUBJECT OP "VALUE"".
verdict compare(const QString &subject, const QString &op, const QString &found, const QString &wanted)
{
    // The expected text joins subject, operator and the quoted wanted value; the found text is
    // quoted the same way.
    return {holds(op, found, wanted), subject + QLatin1Char(' ') + op + QLatin1Char(' ') + quoted(wanted), quoted(found)};
}

// A missing or unreadable file reads as empty text, which the callers cannot tell apart from an
// empty file.
QString file_text(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Scenario file names are relative to the work folder, so "error.log" means the log inside it.
QString work_path(const scenario_state &state, const QString &name)
{
    return resolve_path(QDir(state.work_folder).filePath(name));
}

// Checks the oldest shown box of one kind and removes it from the queue; TITLE is optional.
verdict box_expectation(std::deque<shown_box> &boxes, const QString &kind, const QStringList &w)
{
    require_words(w, 3, 4, kind + QStringLiteral(" OP TEXT [TITLE]"));
    const QString &op = w[1];
    QString expected = kind + QLatin1Char(' ') + op + QLatin1Char(' ') + quoted(w[2]);
    if (w.size() == 4)
        expected += QLatin1Char(' ') + quoted(w[3]);
    holds(op, QString(), QString()); // rejects an unknown comparison before a box is taken
    // With no box queued, the line fails and nothing is removed.
    if (boxes.empty())
        return {false, expected, QStringLiteral("no %1 box shown").arg(kind)};
    // Copied before pop_front, which destroys the front element; a reference would dangle.
    const shown_box box = boxes.front();
    boxes.pop_front();
    // The title is always compared for equality, whatever OP is: `message ~ saved Quiz` passes
    // when the text contains "saved" and the title is exactly "Quiz".
    const bool passed = holds(op, box.text, w[2]) && (w.size() < 4 || box.title == w[3]);
    return {passed, expected, quoted(box.text) + QLatin1Char(' ') + quoted(box.title)};
}

// Works like box_expectation for recorded texts (opened targets, started lines): the oldest one is
// checked and removed.
verdict recorded_expectation(std::deque<QString> &records, const QString &kind, const QStringList &w)
{
    require_words(w, 3, 3, kind + QStringLiteral(" OP TEXT"));
    // Rejects an unknown operator before a record is consumed.
    holds(w[1], QString(), QString());
    const QString expected = kind + QLatin1Char(' ') + w[1] + QLatin1Char(' ') + quoted(w[2]);
    if (records.empty())
        return {false, expected, QStringLiteral("nothing %1").arg(kind)};
    // Copied before pop_front destroys the front element.
    const QString found = records.front();
    records.pop_front();
    return {holds(w[1], found, w[2]), expected, quoted(found)};
}

verdict file_expectation(const scenario_state &state, const QStringList &w)
{
    require_words(w, 4, 4, QStringLiteral("file NAME OP TEXT"));
    const QString &op = w[2];
    const QString &wanted = w[3];
    const QString path = work_path(state, w[1]);
    const QString subject = QStringLiteral("file ") + w[1];
    // isFile, so a directory of that name counts as absent.
    const bool exists = QFileInfo(path).isFile();
    // "exists" and "absent" are existence words only with = or !=; with ~ or !~ they are compared
    // against the content like any other text.
    if ((wanted == QLatin1String("exists") || wanted == QLatin1String("absent"))
        && (op == QLatin1String("=") || op == QLatin1String("!="))) {
        // "= absent" gives false == true, so the file must be absent; "!= absent" gives false ==
        // false, so it must exist.
        const bool want_exists = (wanted == QLatin1String("exists")) == (op == QLatin1String("="));
        return {exists == want_exists, subject + QLatin1Char(' ') + op + QLatin1Char(' ') + wanted,
                exists ? QStringLiteral("exists") : QStringLiteral("absent")};
    }
    // A missing file fails every content comparison, even `!= x` or `!~ x`, which would pass on
    // empty text; compare is called only to build the expected text.
    if (!exists) {
        verdict v = compare(subject, op, QString(), wanted);
        v.passed = false;
        v.found = QStringLiteral("absent");
        return v;
    }
    return compare(subject, op, file_text(path), wanted);
}

verdict log_lines_expectation(const scenario_state &state, const QStringList &w)
{
    require_words(w, 3, 3, QStringLiteral("log-lines OP N"));
    // Counts the lines in the work folder's error.log; a missing log counts 0.
    QString text = file_text(work_path(state, QStringLiteral("error.log")));
    // One trailing newline is dropped, so "a\nb\n" counts 2 lines rather than 3, and an empty text
    // counts 0.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const qsizetype lines = text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1;
    // The count is compared as text, so `log-lines ~ 1` also passes for 10 or 21.
    verdict v = compare(QStringLiteral("log-lines"), w[1], QString::number(lines), w[2]);
    // Rewritten so that N shows unquoted, next to the unquoted count.
    v.expected = QStringLiteral("log-lines ") + w[1] + QLatin1Char(' ') + w[2];
    v.found = QString::number(lines);
    return v;
}

verdict ended_expectation(const scenario_state &state, bool want_ended)
{
    const QString expected = want_ended ? QStringLiteral("exit") : QStringLiteral("running");
    // A program that was never started fails both `exit` and `running`.
    if (!state.started)
        return {false, expected, QStringLiteral("the program was not started")};
    const bool ended = state.has_ended();
    return {ended == want_ended, expected, ended ? QStringLiteral("the program has ended") : QStringLiteral("the program is running")};
}

verdict dom_expectation(const QStringList &w)
{
    require_words(w, 5, 5, QStringLiteral("dom WINDOW EXPRESSION OP VALUE"));
    html_view *view = page_of(w[1]);
    const QString subject = QStringLiteral("dom ") + w[1] + QLatin1Char(' ') + quoted(w[2]);
    // evaluate_in_page may run the program meanwhile, so the operator is checked before anything
    // happens.
    holds(w[3], QString(), QString()); // rejects an unknown comparison before the page is asked
    const page_value value = evaluate_in_page(view, w[2]);
    verdict v = compare(subject, w[3], value.text, w[4]);
    // A script error or no answer fails the line whatever OP is, and found shows the page's error
    // text.
    if (!value.ok) {
        v.passed = false;
        v.found = QStringLiteral("script error: ") + value.text;
    }
    return v;
}

// Chosen by the dots in the subject: none means a window state, one means a window geometry
// property, more means a control property. The last dot splits control from property:
// "Main.Next.caption" gives control "Main.Next" and property "caption".
verdict window_expectation(const QStringList &w)
{
    const QString &subject = w[0];
    const QString &op = w[1];
    const QString &wanted = w[2];
    const qsizetype dot = subject.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        // A state can only be equal or unequal; ~ has no meaning here.
        if (op != QLatin1String("=") && op != QLatin1String("!="))
            malformed(QStringLiteral("WINDOW = STATE or WINDOW != STATE"));
        const bool in_state = window_in_state(subject, wanted);
        return {in_state == (op == QLatin1String("=")), subject + QLatin1Char(' ') + op + QLatin1Char(' ') + wanted,
                window_state(subject)};
    }
    const qsizetype last_dot = subject.lastIndexOf(QLatin1Char('.'));
    // Exactly one dot, so the part after it must name a window geometry property.
    if (last_dot == dot) {
        const QString property = subject.mid(dot + 1);
        if (!window_geometry.contains(property))
            malformed(QStringLiteral("WINDOW.CONTROL.PROPERTY OP VALUE or WINDOW.%1 OP VALUE").arg(window_geometry.join(QLatin1Char('|'))));
        // loaded_window rejects unknown and unloaded windows as scenario errors, so the property
        // is read only from a loaded window.
        return compare(subject, op, window_property(loaded_window(subject.left(dot)), property), wanted);
    }
    const control_ref control = find_control(subject.left(last_dot));
    return compare(subject, op, control_property(control, subject.mid(last_dot + 1)), wanted);
}

} // namespace

verdict check_expectation(scenario_state &state, const QStringList &w)
{
    if (w.isEmpty())
        malformed(QStringLiteral("WHAT OP VALUE"));
    const QString &what = w[0];
    // Fixed first words are tried first; any other first word is taken as a WINDOW or
    // WINDOW.CONTROL.PROPERTY subject.
    if (what == QLatin1String("exit") || what == QLatin1String("running")) {
        require_words(w, 1, 1, what);
        return ended_expectation(state, what == QLatin1String("exit"));
    }
    if (what == QLatin1String("no-message")) {
        require_words(w, 1, 1, QStringLiteral("no-message"));
        // Lists the boxes still queued without consuming them; passes only when no message or
        // input box is left unchecked.
        QStringList unchecked;
        for (const shown_box &box : state.dialogs.messages)
            unchecked << QStringLiteral("message ") + quoted(box.text);
        for (const shown_box &box : state.dialogs.inputs)
            unchecked << QStringLiteral("input ") + quoted(box.text);
        return {unchecked.isEmpty(), QStringLiteral("no-message"), unchecked.join(QStringLiteral(", "))};
    }
    if (what == QLatin1String("message"))
        return box_expectation(state.dialogs.messages, what, w);
    if (what == QLatin1String("input"))
        return box_expectation(state.dialogs.inputs, what, w);
    if (what == QLatin1String("opened"))
        return recorded_expectation(state.shell.opened_targets, what, w);
    if (what == QLatin1String("started"))
        return recorded_expectation(state.shell.started_lines, what, w);
    if (what == QLatin1String("page")) {
        require_words(w, 4, 4, QStringLiteral("page WINDOW OP TEXT"));
        // Compares against the view's written_document() text, while `dom` evaluates an expression
        // in the live page.
        return compare(QStringLiteral("page ") + w[1], w[2], page_of(w[1])->written_document(), w[3]);
    }
    if (what == QLatin1String("dom"))
        return dom_expectation(w);
    if (what == QLatin1String("focus")) {
        require_words(w, 3, 3, QStringLiteral("focus OP WINDOW.CONTROL"));
        const QString found = focused_control();
        verdict v = compare(QStringLiteral("focus"), w[1], found, w[2]);
        // The comparison still runs on the empty text, so `focus != Main.Next` passes when nothing
        // has the focus; only the report is replaced.
        if (found.isEmpty())
            v.found = QStringLiteral("no control has the focus");
        return v;
    }
    if (what == QLatin1String("file"))
        return file_expectation(state, w);
    if (what == QLatin1String("setting")) {
        require_words(w, 6, 6, QStringLiteral("setting APP SECTION KEY OP VALUE"));
        // A missing key reads as the text "<absent>", so `setting A S K = <absent>` checks that
        // the key is not there.
        static const QString absent = QStringLiteral("<absent>");
        const QString found = get_setting(w[1], w[2], w[3], absent);
        // The subject is the first four words, "setting APP SECTION KEY".
        return compare(QStringList(w.mid(0, 4)).join(QLatin1Char(' ')), w[4], found, w[5]);
    }
    if (what == QLatin1String("log")) {
        require_words(w, 3, 3, QStringLiteral("log OP TEXT"));
        return compare(QStringLiteral("log"), w[1], file_text(work_path(state, QStringLiteral("error.log"))), w[2]);
    }
    if (what == QLatin1String("log-lines"))
        return log_lines_expectation(state, w);
    if (what == QLatin1String("global")) {
        require_words(w, 4, 4, QStringLiteral("global NAME OP VALUE"));
        QString found;
        // An app_error from the program, such as an index out of range, becomes a scenario error
        // that stops the scenario instead of failing the line.
        try {
            found = global_value(w[1]);
        } catch (const app_error &error) {
            throw scenario_error{QStringLiteral("global %1: %2").arg(w[1], error.description)};
        }
        return compare(QStringLiteral("global ") + w[1], w[2], found, w[3]);
    }
    // Every other first word needs exactly SUBJECT OP VALUE.
    require_words(w, 3, 3, QStringLiteral("WINDOW.CONTROL.PROPERTY OP VALUE"));
    return window_expectation(w);
}
