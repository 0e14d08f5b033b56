// The documents of the manual-page window: man's output kept from running scripts or
// loading anything, the plain text kept as text, and what the notices tell.
#include "manual_pages/manual_page_html.h"
#include <gtest/gtest.h>

namespace {
const manual_reference sources_list{QStringLiteral("sources.list"), QStringLiteral("5")};
// The trailing tag shows whether the reference text is escaped when it is put into a notice.
const QString reference_text = QStringLiteral("sources.list(5) manual page <b>");
// The opening of a Content-Security-Policy meta tag whose default-src 'none' stops the document
// from running scripts or loading anything.
const QString policy = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';");

// Builds a successfully read page in the given format, with optional cut flag, for feeding to the
// page builders.
man_page shown(manual_format format, const QByteArray &text, bool cut = false)
{
    man_page page;
    page.result = man_page::outcome::shown;
    page.format = format;
    page.text = text;
    page.cut = cut;
    return page;
}
} // namespace

TEST(manual_page_html, groff_pages_get_the_policy_first_in_their_head)
{
    const QString page = shown_manual_page(
        shown(manual_format::html, "<!DOCTYPE html>\n<html>\n<HEAD lang=\"en\">\n<meta charset=\"US-ASCII\"><title>T</title></head><body>x</body></html>"),
        sources_list);
    // Adding 16, the length of the head tag, gives the position just after it. The 22 characters
    // there must be the utf-8 charset tag inserted first in the head.
    const qsizetype head_end = page.indexOf(QStringLiteral("<HEAD lang=\"en\">")) + 16;
    EXPECT_EQ(page.mid(head_end, 22), QStringLiteral("<meta charset=\"utf-8\">"));
    // The policy must come before the page's own charset declaration.
    EXPECT_LT(page.indexOf(policy), page.indexOf(QStringLiteral("US-ASCII")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html>\n")));
    // Apart from the insertion at the head, the document's start and end are kept as man wrote
    // them.
    EXPECT_TRUE(page.endsWith(QStringLiteral("<body>x</body></html>")));

    // A document without a head still starts with the policy.
    EXPECT_TRUE(shown_manual_page(shown(manual_format::html, "<p>x"), sources_list).startsWith(QStringLiteral("<meta charset")));
}

TEST(manual_page_html, plain_text_stays_text)
{
    // Plain text is HTML-escaped and wrapped in a pre element, so the script tag in it becomes
    // visible text.
    const QString page = shown_manual_page(shown(manual_format::text, "NAME\n  a <script>alert(1)</script> & \"b\"\n"), sources_list);
    EXPECT_TRUE(page.contains(policy));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>sources.list(5)</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<pre class=\"manual_text\">NAME\n  a &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;b&quot;\n</pre>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
    EXPECT_FALSE(page.contains(QStringLiteral("class=\"cut\"")));
    // A page flagged as cut gets a notice that it was shown only up to the 8 MB cap.
    EXPECT_TRUE(shown_manual_page(shown(manual_format::text, "x", true), sources_list)
                    .contains(QStringLiteral("The page is longer than 8 MB and is shown up to there.")));
}

TEST(manual_page_html, not_installed_says_where_it_would_come_from)
{
    // Each finding is given as installed packages, available packages, and whether apt's file
    // lists could be read; each is paired with a sentence its notice must contain.
    const struct {
        package_finding finding;
        const char *says;
    } cases[] = {
        {{{}, {QStringLiteral("apt")}, true}, "It comes with the package <b>apt</b>. To install it: <code>sudo apt install apt</code>"},
        {{{}, {QStringLiteral("dnf"), QStringLiteral("dnf5")}, true}, "It comes with one of the packages <b>dnf</b>, <b>dnf5</b>."},
        {{{QStringLiteral("apt")}, {}, false}, "It belongs to the package <b>apt</b>, which is installed, but the page's file is missing"},
        {{{}, {}, true}, "No package in apt's lists of package files provides it."},
        {{{}, {}, false}, "cannot be found out on this computer without going online"},
    };
    // Besides its own sentence, every notice must carry the heading, the not-installed notice, the
    // escaped reference and the policy.
    for (const auto &c : cases) {
        const QString page = not_installed_notice(sources_list, reference_text, c.finding);
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.says))) << c.says;
        EXPECT_TRUE(page.contains(QStringLiteral("<h1>sources.list(5)</h1><p class=\"notice\">This manual page is not installed on this computer.</p>")));
        EXPECT_TRUE(page.contains(QStringLiteral("The question's reference: sources.list(5) manual page &lt;b&gt;")));
        EXPECT_TRUE(page.contains(policy));
    }
    // With an empty finding, the notice suggests an apt-file search for the exact file the page
    // would be installed as.
    EXPECT_TRUE(not_installed_notice(sources_list, reference_text, {})
                    .contains(QStringLiteral("<code>apt-file search /usr/share/man/man5/sources.list.5</code>")));
}

TEST(manual_page_html, failures_say_what_happened)
{
    man_page outcome;
    outcome.result = man_page::outcome::no_reader;
    // When no man reader is present, the notice suggests installing man-db.
    EXPECT_TRUE(failure_notice(sources_list, reference_text, outcome).contains(QStringLiteral("<code>sudo apt install man-db</code>")));
    outcome.result = man_page::outcome::timed_out;
    EXPECT_TRUE(failure_notice(sources_list, reference_text, outcome).contains(QStringLiteral("man took longer than 20 seconds")));
    outcome.result = man_page::outcome::failed;
    outcome.problem = QStringLiteral("man: can't <open>");
    const QString failed = failure_notice(sources_list, reference_text, outcome);
    // man's own message is shown escaped inside code, so its angle brackets cannot become markup.
    EXPECT_TRUE(failed.contains(QStringLiteral("man could not show the page.</p><p>It said: <code>man: can't &lt;open&gt;</code></p>")));
    EXPECT_TRUE(failed.contains(QStringLiteral("The question's reference: sources.list(5) manual page &lt;b&gt;")));
}
