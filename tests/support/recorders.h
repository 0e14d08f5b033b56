#pragma once
// Stand-ins for the user at message, input and print dialogs, and for the desktop's shell:
// they answer from replies queued in advance and record what was shown and handed over.
#include "platform/dialogs.h"
#include "platform/shell.h"
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

struct shown_box {
    QString text;
    QString title;
};

class recording_dialogs : public dialog_answerer {
public:
    struct queued_reply {
        reply button;
        QString text;
        bool typed = false; // text given: typed into an input box
        QString word;       // the reply as written, for reports
    };

    // Replies in the order the boxes come; a box with no reply left gets its first button,
    // an input box its default text.
    void queue(const queued_reply &r) { replies_.push_back(r); }
    void queue(reply button) { replies_.push_back({button, {}, false, {}}); }
    // Printed pages go to PDF files in this folder; without one, printing is cancelled.
    void set_print_folder(const QString &folder) { print_folder_ = folder; }
    // How a box's text is written in a report of a reply that does not fit it.
    void set_quoting(std::function<QString(const QString &)> quote) { quote_ = std::move(quote); }

    // Boxes shown and not yet checked, oldest first.
    std::deque<shown_box> messages;
    std::deque<shown_box> inputs;
    // Replies that did not fit the box they met.
    QStringList problems;

    reply message(const QString &text, buttons set, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &default_text) override;
    bool print(QPrinter &printer) override;
    // A save dialog is answered as an input box titled by it, its default the suggested path.
    QString save_file(const QString &title, const QString &suggested_path, const QString &filter) override;

private:
    std::deque<queued_reply> replies_;
    QString print_folder_;
    int printed_ = 0;
    std::function<QString(const QString &)> quote_ = [](const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
};

class recording_shell : public shell_recorder {
public:
    // Hand-overs not yet checked, oldest first.
    std::deque<QString> opened_targets; // "TARGET MODE"
    std::deque<QString> started_lines;
    // Whether programs start: when they do, a program that is not there fails to, and an
    // executable stand-in runs to its end, as a student finishes an exercise first.
    bool programs_start = true;

    void opened(const QString &target, int mode) override;
    bool started(const QString &command_line, int mode) override;
};

// Answers every box with its default and records nothing: for what windows do while they
// are torn down, which no user sees.
class unseen_user : public dialog_answerer, public shell_recorder {
public:
    reply message(const QString &, buttons set, const QString &) override { return set == buttons::yes_no ? reply::yes : reply::ok; }
    QString input(const QString &, const QString &, const QString &default_text) override { return default_text; }
    bool print(QPrinter &) override { return false; }
    QString save_file(const QString &, const QString &, const QString &) override { return {}; }
    void opened(const QString &, int) override {}
    bool started(const QString &, int) override { return true; }
};
