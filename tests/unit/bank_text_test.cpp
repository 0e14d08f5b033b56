// Bank texts shown outside a web page: the plain text a page would show.
#include "banks/bank_text.h"
#include <gtest/gtest.h>

namespace {

TEST(bank_text, plain_text_reads_the_markup_as_a_page_does)
{
    const struct {
        const char *name, *html, *kept, *joined;
    } cases[] = {
        {"line_break", "What does this print?<br>grep -q root /etc/passwd", "What does this print?\r\ngrep -q root /etc/passwd",
         "What does this print? grep -q root /etc/passwd"},
        {"entities", "cmd 2&gt;&amp;1 &lt; in &quot;x&quot;", "cmd 2>&1 < in \"x\"", "cmd 2>&1 < in \"x\""},
        {"an_escaped_tag_stays_text", "type &lt;br&gt; here", "type <br> here", "type <br> here"},
        {"bare_ampersand", "a & b", "a & b", "a & b"},
        {"no_break_space", "a&nbsp;b", "a b", "a b"},
        // A literal line end and a run of blanks are one blank in a page, except in <pre>.
        {"blanks_outside_pre", "one\r\ntwo   three", "one two three", "one two three"},
        {"pre_keeps_lines_and_columns", "lsblk prints:<pre>NAME   SIZE\nsdb    1.8T</pre>Why?",
         "lsblk prints:\r\nNAME   SIZE\r\nsdb    1.8T\r\nWhy?", "lsblk prints: NAME SIZE sdb 1.8T Why?"},
        {"tags_and_pictures_left_out", "<b>Bold</b> <img src=\"a.gif\">end", "Bold end", "Bold end"},
        {"empty", "", "", ""},
    };
    for (const auto &c : cases) {
        const QString html = QString::fromUtf8(c.html);
        EXPECT_EQ(plain_text(html, text_lines::kept).toStdString(), c.kept) << c.name;
        EXPECT_EQ(plain_text(html, text_lines::joined).toStdString(), c.joined) << c.name;
    }
}

} // namespace
