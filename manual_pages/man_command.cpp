/*
 * Runs the system man reader for one manual reference and sorts how it ended into a man_page
 * result. man_command builds a fixed argument list. man_environment removes variables that could
 * change man's options or start a pager or browser, and it fixes the page width. run_man checks
 * the reference, then runs the command through run_capped under the output and time caps.
 * read_manual_page asks for HTML first and falls back to plain text only when that run failed.
 */
#include "manual_pages/man_command.h"
#include <QFileInfo>
#include <algorithm>

namespace {
const QString man_program = QStringLiteral("/usr/bin/man");
// man-db's exit status when no page matched.
constexpr int no_such_page = 16;
constexpr int fewest_columns = 40;
constexpr int most_columns = 250;

QString first_line(const QByteArray &text)
{
    const QString whole = QString::fromUtf8(text).trimmed();
    // For one-line text, indexOf returns -1 and left(-1) returns the whole string, so a single
    // line is kept whole.
    return whole.left(whole.indexOf(QLatin1Char('\n'))).trimmed();
}
} // namespace

command_line man_command(const manual_reference &page, manual_format format)
{
    QStringList arguments;
    if (format == manual_format::html)
        arguments << QStringLiteral("-Thtml");
    // The "--" ends the options, so a name starting with a dash is read as a page name. The
    // sections option limits the search to the reference's section.
    arguments << QStringLiteral("--sections=") + page.section << QStringLiteral("--") << page.name;
    return {man_program, arguments};
}

QProcessEnvironment man_environment(QProcessEnvironment base, int columns)
{
    for (const char *name : {"MANOPT", "MANSECT", "MANROFFOPT", "MANROFFSEQ", "MAN_KEEP_FORMATTING", "MANLESS", "BROWSER", "HTMLPAGER"})
        base.remove(QString::fromLatin1(name));
    // Both pagers are set to cat, so man writes the page straight into the pipe instead of
    // starting a pager that would wait for input.
    base.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    base.insert(QStringLiteral("PAGER"), QStringLiteral("cat"));
    // Columns are clamped, so 20 becomes 40 and 300 becomes 250.
    base.insert(QStringLiteral("MANWIDTH"), QString::number(std::clamp(columns, fewest_columns, most_columns)));
    return base;
}

man_page run_man(const manual_reference &page, manual_format format, int columns, const QString &folder)
{
    man_page shown;
    shown.format = format;
    // The reference is checked before any process is started.
    if (!valid_manual_name(page.name) || !valid_manual_section(page.section)) {
        shown.problem = QStringLiteral("%1 does not name a manual page.").arg(page.title());
        return shown;
    }
    if (!QFileInfo(man_program).isExecutable()) {
        shown.result = man_page::outcome::no_reader;
        return shown;
    }
    const process_result run = run_capped({man_command(page, format)}, man_environment(QProcessEnvironment::systemEnvironment(), columns),
                                          folder, {man_output_cap, man_time_cap_ms});
    shown.text = run.output;
    shown.cut = run.cut;
    shown.problem = first_line(run.errors);
    switch (run.how) {
    case process_result::ending::not_started:
        shown.result = man_page::outcome::no_reader;
        break;
    case process_result::ending::timed_out:
        shown.result = man_page::outcome::timed_out;
        break;
    case process_result::ending::crashed:
        shown.result = man_page::outcome::failed;
        break;
    case process_result::ending::finished:
        // A cut output counts as shown, since man was killed and its exit code says nothing.
        // Otherwise a page is shown only with exit code 0 and some output.
        if (run.cut || (run.exit_code == 0 && !run.output.isEmpty()))
            shown.result = man_page::outcome::shown;
        else if (run.exit_code == no_such_page)
            shown.result = man_page::outcome::not_installed;
        else
            shown.result = man_page::outcome::failed;
        break;
    }
    return shown;
}

man_page read_manual_page(const manual_reference &page, int columns, const QString &folder)
{
    man_page html = run_man(page, manual_format::html, columns, folder);
    // Any outcome other than failed is returned as it is, so a missing page or a timeout is not
    // run a second time.
    if (html.result != man_page::outcome::failed)
        return html;
    return run_man(page, manual_format::text, columns, folder);
}
