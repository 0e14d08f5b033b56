// Manual-page references found in reference texts, and the names and sections let through
// to a command line.
#include "manual_pages/manual_links.h"
#include "manual_pages/manual_reference.h"
#include <gtest/gtest.h>

namespace {
// The pages found, as "name(section)@start", joined by blanks.
QString found_in(const QString &text)
{
    // Builds the "name(section)@start" string that each case below is compared with.
    QStringList found;
    for (const manual_reference &page : find_manual_references(text)) {
        // start and length must index the exact title within the text, so a link can be drawn over
        // it.
        EXPECT_EQ(text.mid(page.start, page.length), page.title()) << text.toStdString();
        found << QStringLiteral("%1@%2").arg(page.title()).arg(page.start);
    }
    return found.join(QLatin1Char(' '));
}
} // namespace

TEST(manual_reference, pages_found_in_reference_texts)
{
    // Positions count characters from the start of the text. In the utmp case, "utmp(5)" is 7
    // characters and " and " is 5, so the second page starts at 12.
    const std::pair<const char *, const char *> cases[] = {
        // As the banks write them.
        {"systemctl(1) manual page", "systemctl(1)@0"},
        {"sources.list(5)", "sources.list(5)@0"},
        {"utmp(5) and systemd-journald.service(8) manual pages", "utmp(5)@0 systemd-journald.service(8)@12"},
        {"ip-address(8) manual page; ip(8) manual page; ip-route(8) manual page", "ip-address(8)@0 ip(8)@27 ip-route(8)@46"},
        {"firewall-cmd(1), nft(8) and ufw(8) manual pages", "firewall-cmd(1)@0 nft(8)@17 ufw(8)@28"},
        {"bash(1) manual page, section SHELL BUILTIN COMMANDS (set)", "bash(1)@0"},
        {"RFC 826 (Address Resolution Protocol) and arp(7) manual page", "arp(7)@42"},
        {"apt_preferences(5), NetworkManager.conf(5), createrepo_c(8)", "apt_preferences(5)@0 NetworkManager.conf(5)@20 createrepo_c(8)@44"},
        {"(see ls(1)), 'cp(1)' and \"mv(1)\"", "ls(1)@5 cp(1)@14 mv(1)@26"},
        {"openssl(1ssl) and GET(1p)", "openssl(1ssl)@0 GET(1p)@18"},
        {"libc.so:6(7) and g++(1)", "libc.so:6(7)@0 g++(1)@17"},
        // No manual page here.
        {"RFC 4632, section 3.1", ""},
        {"RFC 1035, section 3.4.1, and RFC 3596 (DNS Extensions to Support IPv6)", ""},
        {"Linux kernel source, arch/x86/include/asm/cpufeatures.h (X86_FEATURE_LM, Long Mode)", ""},
        {"GNU tar manual, chapter 5 (Performing Backups and Restoring Files)", ""},
        {"https://man.example.org/ls(1)", ""},
        {"see http://example.org/a(1) and ls(1)", "ls(1)@32"},
        {"systemd-fsck@.service(8) manual page", ""},
        {"ls(1)st and ls(1)2", ""},
        {"ls (1)", ""},
        {"ls(1", ""},
        {"", ""},
        // Hostile names and sections are no pages.
        {"$(reboot)(1)", ""},
        {"`id`(1)", ""},
        {"-H(1) --html(1) .hidden(1) :x(1) +x(1)", ""},
        {"../../etc/passwd(5)", ""},
        {"a/b(1) a\\b(1) a*b(1) a?(1) a=b(1) a&b(1) a|b(1) a~b(1) a%b(1) a!b(1) a#b(1)", ""},
        {"ls(0) ls(10) ls(n) ls() ls(1 ) ls(1-x) ls(1.1) ls(1p/x) ls(1abcdefghij)", ""},
        {"caf\u00e9(1) ls\u200b(1)", ""},
        // A name starts after a separator; only what follows it reaches the command.
        {"a;rm(1)", "rm(1)@2"},
    };
    // Cases are decoded as UTF-8 so that the accented and zero-width characters reach the finder.
    for (const auto &[text, pages] : cases)
        EXPECT_EQ(found_in(QString::fromUtf8(text)), QString::fromLatin1(pages)) << text;
}

TEST(manual_reference, names_and_sections_let_through)
{
    // A name of 100 characters passes and one of 101 does not.
    EXPECT_TRUE(valid_manual_name(QString(100, u'a')));
    EXPECT_FALSE(valid_manual_name(QString(101, u'a')));
    EXPECT_FALSE(valid_manual_name(QString()));
    EXPECT_FALSE(valid_manual_name(QStringLiteral("ls\n")));
    EXPECT_FALSE(valid_manual_name(QStringLiteral("ls ")));
    // Sections start with a digit 1 to 9 and may carry letters after it, but an overlong suffix or
    // 0 is refused.
    EXPECT_TRUE(valid_manual_section(QStringLiteral("3posix")));
    EXPECT_TRUE(valid_manual_section(QStringLiteral("9")));
    EXPECT_FALSE(valid_manual_section(QStringLiteral("1abcdefghij")));
    EXPECT_FALSE(valid_manual_section(QStringLiteral("0")));

    // parse_manual_title accepts only a string that is exactly one title, and returns its name and
    // section.
    EXPECT_EQ(parse_manual_title(QStringLiteral("passwd(5)"))->name, QStringLiteral("passwd"));
    EXPECT_EQ(parse_manual_title(QStringLiteral("passwd(5)"))->section, QStringLiteral("5"));
    for (const char *not_one_page : {"passwd(5) manual page", " passwd(5)", "passwd(5)ls(1)", "a(1) b(1)", "-x(1)", ""})
        EXPECT_FALSE(parse_manual_title(QString::fromLatin1(not_one_page))) << not_one_page;
}

TEST(manual_links, pages_of_a_reference_and_the_script_that_links_them)
{
    // Pages come back as titles in the order they appear in the text.
    EXPECT_EQ(manual_pages_in(QStringLiteral("utmp(5) and systemd-journald.service(8) manual pages")),
              QStringList({QStringLiteral("utmp(5)"), QStringLiteral("systemd-journald.service(8)")}));
    EXPECT_TRUE(manual_pages_in(QStringLiteral("RFC 1034, section 3.1")).isEmpty());
    // A reference without pages runs nothing in the page.
    EXPECT_EQ(manual_link_script(QStringLiteral("RFC 1034, section 3.1")), QStringLiteral("0"));
    // The reference reaches the page as data, quotes and all.
    const QString script = manual_link_script(QStringLiteral("it's \"ls(1)\" </script>"));
    // The reference is put into the script as a quoted string with its inner quotes escaped.
    EXPECT_TRUE(script.contains(QStringLiteral("\"it's \\\"ls(1)\\\" </script>\""))) << script.toStdString();
    // The apostrophe is one character, so ls(1) starts at 6 (after i, t, ', s, space and the
    // quote) and is 5 characters long.
    EXPECT_TRUE(script.contains(QStringLiteral("[{\"at\":6,\"length\":5,\"title\":\"ls(1)\"}]"))) << script.toStdString();
}
