#pragma once
// A manual page shown by the system's own man: as HTML where groff's HTML output is
// installed, as plain text otherwise.
#include "manual_pages/capped_process.h"
#include "manual_pages/manual_reference.h"

enum class manual_format { html, text };

// The command for one page: man with fixed options, the section as the value of its own
// option and the name after "--", so neither can ever read as another option.
command_line man_command(const manual_reference &page, manual_format format);
// The environment man runs in: no pager, lines of the given width, and none of the user's
// standing options for man (which could add options or a browser to the command).
QProcessEnvironment man_environment(QProcessEnvironment base, int columns);

struct man_page {
    enum class outcome { shown, not_installed, no_reader, failed, timed_out };
    outcome result = outcome::failed;
    manual_format format = manual_format::text;
    QByteArray text;  // the page as HTML or plain text
    bool cut = false; // the page was longer than the cap and stops there
    QString problem;  // what man said when it failed
};

// Runs man for the page in the given format, with the output and time capped, in the
// folder (where groff may leave pictures the HTML refers to).
man_page run_man(const manual_reference &page, manual_format format, int columns, const QString &folder);
// The page as HTML, or as plain text where the HTML output fails (groff's HTML device is
// not installed).
man_page read_manual_page(const manual_reference &page, int columns, const QString &folder);

// The bounds of one run of man.
inline constexpr qint64 man_output_cap = 8 * 1024 * 1024;
inline constexpr int man_time_cap_ms = 20000;
