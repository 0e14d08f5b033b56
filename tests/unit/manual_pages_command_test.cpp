// Running man and other programs: fixed argument lists, capped output and time, and man's
// answers for a page this computer has and one it has not.
#include "manual_pages/capped_process.h"
#include "manual_pages/man_command.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a reference from Latin-1 name and section strings, so the test cases can be written as
// plain literals.
manual_reference page(const char *name, const char *section)
{
    return {QString::fromLatin1(name), QString::fromLatin1(section)};
}

// Runs the pipeline with the test process's own environment and the system temp folder as the
// working folder.
process_result run(const std::vector<command_line> &pipeline, const process_limits &limits)
{
    return run_capped(pipeline, QProcessEnvironment::systemEnvironment(), QDir::tempPath(), limits);
}
} // namespace

TEST(man_command, fixed_options_then_the_section_then_the_name_after_the_options_end)
{
    const command_line html = man_command(page("sources.list", "5"), manual_format::html);
    EXPECT_EQ(html.program, QStringLiteral("/usr/bin/man"));
    // The options come first, then the section is pinned with --sections, and "--" ends option
    // parsing so the page name that follows is never read as an option.
    EXPECT_EQ(html.arguments, QStringList({"-Thtml", "--sections=5", "--", "sources.list"}));
    const command_line text = man_command(page("openssl", "1ssl"), manual_format::text);
    // The text format adds no -T option; only the section and the name follow.
    EXPECT_EQ(text.arguments, QStringList({"--sections=1ssl", "--", "openssl"}));
}

TEST(man_command, environment_without_pager_or_standing_options)
{
    QProcessEnvironment user;
    user.insert(QStringLiteral("MANOPT"), QStringLiteral("--html=firefox"));
    user.insert(QStringLiteral("MANROFFSEQ"), QStringLiteral("e"));
    user.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QStringLiteral("1"));
    user.insert(QStringLiteral("MANPAGER"), QStringLiteral("less"));
    user.insert(QStringLiteral("PAGER"), QStringLiteral("less"));
    user.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // 97 is the requested line width, which comes back as MANWIDTH.
    const QProcessEnvironment used = man_environment(user, 97);
    // These variables can carry standing options or formatting into man, so they are dropped from
    // the environment it gets.
    for (const char *gone : {"MANOPT", "MANROFFSEQ", "MAN_KEEP_FORMATTING"})
        EXPECT_FALSE(used.contains(QString::fromLatin1(gone))) << gone;
    // Both pagers are replaced with cat, so man writes straight to the pipe instead of starting an
    // interactive pager.
    EXPECT_EQ(used.value(QStringLiteral("MANPAGER")), QStringLiteral("cat"));
    EXPECT_EQ(used.value(QStringLiteral("PAGER")), QStringLiteral("cat"));
    EXPECT_EQ(used.value(QStringLiteral("MANWIDTH")), QStringLiteral("97"));
    EXPECT_EQ(used.value(QStringLiteral("LANG")), QStringLiteral("de_DE.UTF-8")); // the student's language stays
    // The width is clamped to the range 40 to 250: a request of 3 gives 40, and 100000 gives 250.
    EXPECT_EQ(man_environment(user, 3).value(QStringLiteral("MANWIDTH")), QStringLiteral("40"));
    EXPECT_EQ(man_environment(user, 100000).value(QStringLiteral("MANWIDTH")), QStringLiteral("250"));
}

TEST(capped_process, output_and_time_are_capped)
{
    QElapsedTimer clock;
    clock.start();
    // The limits are an output cap in bytes and a time limit in milliseconds. yes never stops on
    // its own, so only the 1000-byte cap ends it.
    const process_result endless = run({{QStringLiteral("/usr/bin/yes"), {QStringLiteral("manual")}}}, {1000, 10000});
    // Output that is cut still counts as finished; the cut flag is what records that the output
    // was truncated.
    EXPECT_EQ(endless.how, process_result::ending::finished);
    EXPECT_TRUE(endless.cut);
    EXPECT_EQ(endless.output.size(), 1000);
    EXPECT_TRUE(endless.output.startsWith("manual\nmanual\n"));

    // With a 300 ms limit, sleep 30 is stopped as timed_out, and the whole test staying under 10 s
    // shows it was not waited out.
    const process_result slow = run({{QStringLiteral("/bin/sleep"), {QStringLiteral("30")}}}, {1000, 300});
    EXPECT_EQ(slow.how, process_result::ending::timed_out);
    EXPECT_LT(clock.elapsed(), 10000);

    // A program that cannot be launched is reported as not_started rather than as a failed exit.
    const process_result missing = run({{QStringLiteral("/nonexistent/program"), {}}}, {1000, 5000});
    EXPECT_EQ(missing.how, process_result::ending::not_started);
}

TEST(capped_process, arguments_reach_the_program_as_they_are_and_pipe_into_the_next)
{
    // No shell: a semicolon, a substitution and a glob are plain characters.
    const process_result said =
        run({{QStringLiteral("/bin/echo"), {QStringLiteral("a;b"), QStringLiteral("$(id)"), QStringLiteral("*")}}}, {1000, 5000});
    // echo joins its arguments with single spaces, so the output shows every argument arrived
    // unchanged.
    EXPECT_EQ(said.output, QByteArray("a;b $(id) *\n"));

    // printf expands the \n escapes into three lines, and grep -F -e t keeps only the lines
    // containing a literal t.
    const process_result piped = run({{QStringLiteral("/usr/bin/printf"), {QStringLiteral("one\\ntwo\\nthree\\n")}},
                                      {QStringLiteral("/bin/grep"), {QStringLiteral("-F"), QStringLiteral("-e"), QStringLiteral("t")}}},
                                     {1000, 5000});
    EXPECT_EQ(piped.how, process_result::ending::finished);
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_FALSE(piped.upstream_failed);
    EXPECT_EQ(piped.output, QByteArray("two\nthree\n"));

    // false exits non-zero while cat succeeds, so upstream_failed reports the failure of an
    // earlier stage even though the last stage succeeded.
    const process_result broken = run({{QStringLiteral("/bin/false"), {}}, {QStringLiteral("/bin/cat"), {}}}, {1000, 5000});
    EXPECT_TRUE(broken.upstream_failed);
}

// The tests install man-db and manpages; intro(1) comes with manpages.
TEST(man_command, a_page_of_this_computer_and_one_it_has_not)
{
    QTemporaryDir folder;
    // The page is formatted at width 72 with the temporary folder as the working folder.
    const man_page text = run_man(page("intro", "1"), manual_format::text, 72, folder.path());
    ASSERT_EQ(text.result, man_page::outcome::shown) << text.problem.toStdString();
    EXPECT_TRUE(text.text.contains("intro - introduction to user commands"));
    // Every line of the formatted output must fit in the 72 columns asked for.
    for (const QByteArray &line : text.text.split('\n'))
        EXPECT_LE(QString::fromUtf8(line).size(), 72) << line.toStdString();

    const man_page shown = read_manual_page(page("intro", "1"), 72, folder.path());
    ASSERT_EQ(shown.result, man_page::outcome::shown);
    // read_manual_page picks the format itself, so the HTML check only applies when it chose HTML.
    if (shown.format == manual_format::html)
        EXPECT_TRUE(shown.text.contains("<h2>NAME")) << shown.text.left(400).toStdString();

    const man_page missing = read_manual_page(page("vexo-no-such-page", "1"), 72, folder.path());
    EXPECT_EQ(missing.result, man_page::outcome::not_installed);
    // Only the section asked for: ls(1) is there, ls(5) is not.
    EXPECT_EQ(run_man(page("ls", "1"), manual_format::text, 72, folder.path()).result, man_page::outcome::shown);
    EXPECT_EQ(run_man(page("ls", "5"), manual_format::text, 72, folder.path()).result, man_page::outcome::not_installed);
}

TEST(man_command, a_name_that_is_no_page_never_reaches_man)
{
    QTemporaryDir folder;
    // The three cases are an option-like name, a section carrying a separator, and an empty name.
    // Each must be refused as failed with no output, because the command is never run.
    for (const auto &[name, section] : {std::pair{"--html=x", "1"}, std::pair{"ls", "1;id"}, std::pair{"", "1"}}) {
        const man_page refused = run_man(page(name, section), manual_format::text, 80, folder.path());
        EXPECT_EQ(refused.result, man_page::outcome::failed) << name;
        EXPECT_TRUE(refused.text.isEmpty());
    }
}
