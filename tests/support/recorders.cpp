/*
 * Answers dialogs from a queue of scripted replies, and records each box and shell hand-over for
 * later checks. message and input take the front reply. They fall back to the first button or the
 * default text when the queue is empty or the reply does not fit, and they log misfits in
 * problems. Save dialogs reuse input.
 */
#include "tests/support/recorders.h"
#include "platform/files.h"
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>

namespace {
QString button_names(buttons set)
{
    switch (set) {
    case buttons::ok: return QStringLiteral("OK");
    case buttons::ok_cancel: return QStringLiteral("OK and Cancel");
    case buttons::yes_no: return QStringLiteral("Yes and No");
    }
    return {};
}

bool fits(reply r, buttons set)
{
    switch (set) {
    case buttons::ok: return r == reply::ok;
    case buttons::ok_cancel: return r == reply::ok || r == reply::cancel;
    case buttons::yes_no: return r == reply::yes || r == reply::no;
    }
    return false;
}
} // namespace

reply recording_dialogs::message(const QString &text, buttons set, const QString &title)
{
    messages.push_back({text, title});
    // A yes/no box's first button is Yes; every other set's is OK, which is also the fallback for
    // a misfit.
    const reply first = set == buttons::yes_no ? reply::yes : reply::ok;
    if (replies_.empty())
        return first;
    const queued_reply r = replies_.front();
    replies_.pop_front();
    // A misfit reply is still consumed, so later replies stay matched to later boxes.
    if (!fits(r.button, set)) {
        problems << QStringLiteral("reply %1 does not fit the message box %2 with buttons %3")
                        .arg(r.word, quote_(text.left(60)), button_names(set));
        return first;
    }
    return r.button;
}

QString recording_dialogs::input(const QString &prompt, const QString &title, const QString &default_text)
{
    inputs.push_back({prompt, title});
    if (replies_.empty())
        return default_text;
    const queued_reply r = replies_.front();
    replies_.pop_front();
    switch (r.button) {
    // OK with no typed text keeps the default text; Cancel yields a null string.
    case reply::ok: return r.typed ? r.text : default_text;
    case reply::cancel: return QString();
    default:
        problems << QStringLiteral("reply %1 does not fit the input box %2 with buttons OK and Cancel").arg(r.word, quote_(prompt.left(60)));
        return default_text;
    }
}

bool recording_dialogs::print(QPrinter &printer)
{
    if (print_folder_.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Numbering starts at 1 and grows with each print job, so the second job goes to print-2.pdf.
    printer.setOutputFileName(QDir(print_folder_).filePath(QStringLiteral("print-%1.pdf").arg(++printed_)));
    return true;
}

QString recording_dialogs::save_file(const QString &title, const QString &suggested_path, const QString &)
{
    return input(title, title, suggested_path);
}

void recording_shell::opened(const QString &target, int mode)
{
    opened_targets.push_back(target + QLatin1Char(' ') + QString::number(mode));
}

bool recording_shell::started(const QString &command_line, int)
{
    started_lines.push_back(command_line);
    if (!programs_start)
        return false;
    QStringList words = QProcess::splitCommand(command_line);
    // The first word, resolved as a path, is the program; an empty command line or a missing file
    // counts as a failed start.
    const QString program = words.isEmpty() ? QString() : resolve_path(words.takeFirst());
    if (program.isEmpty() || !file_exists(program))
        return false;
    // A file that exists but is not executable still counts as started without running; one that
    // runs is waited on for up to 10 s.
    if (QFileInfo(program).isExecutable()) {
        QProcess process;
        process.start(program, words);
        process.waitForFinished(10000);
    }
    return true;
}
