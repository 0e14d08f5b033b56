#pragma once
// Stand-ins for the user at message, input and print dialogs, and for the desktop's
// shell: they answer from the scenario's queued replies and record what was shown.
#include "platform/dialogs.h"
#include "platform/shell.h"
#include <QString>
#include <QStringList>
#include <deque>

struct shown_box {
    QString text;
    QString title;
};

class scripted_dialogs : public dialog_answerer {
public:
    struct queued_reply {
        reply button;
        QString text;
        bool typed = false; // TEXT given: typed into an input box
        QString word;       // as written, for reports
    };

    void queue(const queued_reply &r) { replies_.push_back(r); }
    // Printed pages go to PDF files in this folder.
    void set_print_folder(const QString &folder) { print_folder_ = folder; }

    // Boxes shown and not yet checked by an expectation, oldest first.
    std::deque<shown_box> messages;
    std::deque<shown_box> inputs;
    // Replies that did not fit the box they met; the runner reports them.
    QStringList problems;

    reply message(const QString &text, buttons set, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &default_text) override;
    bool print(QPrinter &printer) override;

private:
    std::deque<queued_reply> replies_;
    QString print_folder_;
    int printed_ = 0;
};

// Answers every box with its default and records nothing: for what windows do while the
// runner tears them down, which no user sees.
class unseen_user : public dialog_answerer, public shell_recorder {
public:
    reply message(const QString &, buttons set, const QString &) override { return set == buttons::yes_no ? reply::yes : reply::ok; }
    QString input(const QString &, const QString &, const QString &default_text) override { return default_text; }
    bool print(QPrinter &) override { return false; }
    void opened(const QString &, int) override {}
    bool started(const QString &, int) override { return true; }
};

class recording_shell : public shell_recorder {
public:
    // Hand-overs not yet checked, oldest first.
    std::deque<QString> opened_targets; // "TARGET MODE"
    std::deque<QString> started_lines;

    void opened(const QString &target, int mode) override;
    bool started(const QString &command_line, int mode) override;
};
