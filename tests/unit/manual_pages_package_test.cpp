// Which package provides a manual page, from fixture copies of dpkg's and apt's file lists.
#include "manual_pages/package_lookup.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a reference from Latin-1 name and section strings for the test cases.
manual_reference page(const char *name, const char *section)
{
    return {QString::fromLatin1(name), QString::fromLatin1(section)};
}

// Each test gets fake dpkg and apt list folders under a fresh temporary root.
struct package_lookup_test : testing::Test {
    QTemporaryDir root;
    // root is declared before sources, so it already exists when sources takes paths under it. The
    // folders themselves are created later, in SetUp.
    package_sources sources{root.filePath(QStringLiteral("dpkg")), root.filePath(QStringLiteral("lists"))};

    void SetUp() override
    {
        QDir(root.path()).mkpath(QStringLiteral("dpkg"));
        QDir(root.path()).mkpath(QStringLiteral("lists"));
        // lsblk.1.gz shares its start with ls and lsb, so it shows that matching goes by the whole
        // file name and not by prefix.
        write(QStringLiteral("dpkg/coreutils.list"), "/.\n/usr/bin/ls\n/usr/share/man/man1/ls.1.gz\n/usr/share/man/man1/lsblk.1.gz\n");
        // The list's file name carries an architecture suffix. The German page lives outside man8
        // and so must not count.
        write(QStringLiteral("dpkg/libc-bin:amd64.list"), "/usr/share/man/man8/ldconfig.8.gz\n/usr/share/man/de/man8/ldconfig.8.gz\n");
        // Both entries are decoys: one has the right file name outside the manual folders, the
        // other has an extra suffix after .gz.
        write(QStringLiteral("dpkg/unrelated.list"), "/usr/share/doc/unrelated/ls.1.gz\n/usr/share/man/man1/ls.1.gz.bak\n");
    }
    void write(const QString &name, const QByteArray &content) const
    {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void write_contents() const
    {
        // Contents lines hold a path without a leading slash, spaces, then comma-separated
        // section/package fields. The decoys differ only in suffix or in a nested path.
        write(QStringLiteral("lists/deb.example_debian_dists_bookworm_main_Contents-amd64"),
              "usr/bin/firewall-cmd                                    net/firewalld\n"
              "usr/share/man/man1/firewall-cmd.1.gz                    net/firewalld\n"
              "usr/share/man/man1/firewall-cmd.1.gz.orig               net/decoy\n"
              "usr/share/doc/x/usr/share/man/man1/firewall-cmd.1.gz    net/decoy\n"
              "usr/share/man/man8/dnf.8.gz                             admin/dnf,admin/dnf5\n"
              "usr/share/man/man1/ls.1.gz                              utils/coreutils\n");
    }
};
} // namespace

TEST(package_lookup, the_file_a_package_installs_for_a_page)
{
    // The file path is made from the section's first character for the manN folder and the whole
    // section as the extension, so 1ssl maps to man1/openssl.1ssl.
    EXPECT_EQ(manual_page_file(page("sources.list", "5")), QStringLiteral("/usr/share/man/man5/sources.list.5"));
    EXPECT_EQ(manual_page_file(page("openssl", "1ssl")), QStringLiteral("/usr/share/man/man1/openssl.1ssl"));
    const QString file = QStringLiteral("/usr/share/man/man1/ls.1");
    // The page file counts whether it is uncompressed or compressed.
    for (const char *path : {"/usr/share/man/man1/ls.1", "/usr/share/man/man1/ls.1.gz", "/usr/share/man/man1/ls.1.xz"})
        EXPECT_TRUE(is_manual_page_file(QString::fromLatin1(path), file)) << path;
    // A different extension, a suffix after the compression one, or a missing extension does not
    // count.
    for (const char *path : {"/usr/share/man/man1/ls.1x.gz", "/usr/share/man/man1/ls.1.gz.bak", "/usr/share/man/man1/ls.1p", "/usr/share/man/man1/ls"})
        EXPECT_FALSE(is_manual_page_file(QString::fromLatin1(path), file)) << path;
}

TEST(package_lookup, lines_of_apt_file_lists)
{
    const QString file = QStringLiteral("/usr/share/man/man8/dnf.8");
    // The package field may hold several comma-separated entries, and each keeps only the part
    // after its last slash. A wrong path, a missing package field or an extra column yields no
    // packages.
    const std::pair<const char *, QStringList> cases[] = {
        {"usr/share/man/man8/dnf.8.gz     admin/dnf", {"dnf"}},
        {"usr/share/man/man8/dnf.8.gz\tadmin/dnf,contrib/admin/dnf-compat", {"dnf", "dnf-compat"}},
        {"usr/share/man/man8/dnf.8.gz.old admin/dnf", {}},
        {"usr/share/man/man8/dnf.8.gz", {}},
        {"usr/share/man/man8/dnf.8.gz admin/dnf trailing", {}},
        {"", {}},
    };
    for (const auto &[line, packages] : cases)
        EXPECT_EQ(packages_in_contents_line(QString::fromLatin1(line), file), packages) << line;
}

TEST_F(package_lookup_test, installed_package_that_lists_the_page)
{
    const package_finding ls = find_providing_package(page("ls", "1"), sources);
    EXPECT_EQ(ls.installed, QStringList{QStringLiteral("coreutils")});
    // No Contents files exist in the lists folder, so apt's lists count as not read.
    EXPECT_FALSE(ls.contents_read); // no apt file lists here
    // The architecture suffix of the list file name is dropped, leaving libc-bin.
    EXPECT_EQ(find_providing_package(page("ldconfig", "8"), sources).installed, QStringList{QStringLiteral("libc-bin")});
    // coreutils ships ls only in section 1, so ls(8) finds no package.
    EXPECT_TRUE(find_providing_package(page("ls", "8"), sources).installed.isEmpty());
    // lsb finds nothing, even though coreutils lists lsblk.
    EXPECT_TRUE(find_providing_package(page("lsb", "1"), sources).installed.isEmpty());
}

TEST_F(package_lookup_test, packages_in_apt_file_lists)
{
    write_contents();
    const package_finding firewall = find_providing_package(page("firewall-cmd", "1"), sources);
    EXPECT_TRUE(firewall.contents_read);
    // The decoy lines are ignored, leaving firewalld as the only package.
    EXPECT_EQ(firewall.available, QStringList{QStringLiteral("firewalld")});
    EXPECT_TRUE(firewall.installed.isEmpty());
    EXPECT_EQ(find_providing_package(page("dnf", "8"), sources).available, QStringList({QStringLiteral("dnf"), QStringLiteral("dnf5")}));

    const package_finding nowhere = find_providing_package(page("vexo-no-such-page", "1"), sources);
    // Lists that were read but name no package still count as read; the answer is an empty list.
    EXPECT_TRUE(nowhere.contents_read);
    EXPECT_TRUE(nowhere.available.isEmpty());
}

TEST_F(package_lookup_test, an_unreadable_apt_file_list_is_no_answer)
{
    // A compressed list that cannot be decompressed makes the whole lookup report the lists as not
    // read.
    write(QStringLiteral("lists/deb.example_debian_dists_bookworm_main_Contents-all.lz4"), "not lz4 at all");
    EXPECT_FALSE(find_providing_package(page("vexo-no-such-page", "1"), sources).contents_read);
}
