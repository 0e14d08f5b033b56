/*
 * Finds the packages that hold a manual page's file, by two offline routes. It scans dpkg's
 * per-package ".list" files for a line that is the page path, bare or compressed. It also runs
 * each apt Contents list through apt's helper and grep, and checks every line that survives.
 * find_providing_package checks the name and section before any path is built, so no unchecked
 * text reaches a command line. The Contents reads share one deadline; a list read with no time
 * left, or whose read does not end cleanly, clears contents_read, while the packages found in the
 * other lists still count.
 */
#include "manual_pages/package_lookup.h"
#include "manual_pages/capped_process.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace {
const QString apt_helper = QStringLiteral("/usr/lib/apt/apt-helper");
const QString grep = QStringLiteral("/bin/grep");

// "libc6:amd64.list" -> "libc6".
QString package_of_list(const QString &file_name)
{
    // "libc6:amd64.list" loses the 5 characters of ".list" to give "libc6:amd64", and left() up to
    // the colon keeps "libc6"; with no colon, indexOf gives -1 and left(-1) keeps the whole name.
    QString name = file_name.chopped(int(sizeof(".list") - 1));
    return name.left(name.indexOf(QLatin1Char(':')));
}

// Keeps the order of first appearance and drops empty names and repeats, so a package found in
// several lists or lines is named once.
void add_once(QStringList &names, const QString &name)
{
    if (!name.isEmpty() && !names.contains(name))
        names << name;
}

QStringList installed_packages_with(const QString &file, const QString &dpkg_info)
{
    QStringList packages;
    const QByteArray needle = file.toUtf8();
    const QDir folder(dpkg_info);
    for (const QString &list : folder.entryList({QStringLiteral("*.list")}, QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(list));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = f.readAll();
        // The raw search finds the path anywhere in the file, so a hit counts only at the start of
        // a line. The line, up to its end or the file's end, must then be the page path with an
        // allowed suffix: "…/ls.1.gz" matches, "…/ls.10" does not. One match per list is enough,
        // hence the break.
        for (qsizetype at = content.indexOf(needle); at >= 0; at = content.indexOf(needle, at + 1)) {
            if (at > 0 && content[at - 1] != '\n')
                continue;
            const qsizetype end = content.indexOf('\n', at);
            if (is_manual_page_file(QString::fromUtf8(content.mid(at, end < 0 ? -1 : end - at)), file)) {
                add_once(packages, package_of_list(list));
                break;
            }
        }
    }
    return packages;
}

// Names ending in ".diff_Index" also match the pattern but are not read as lists.
QStringList contents_lists(const QString &apt_lists)
{
    const QDir folder(apt_lists);
    QStringList lists;
    for (const QString &name : folder.entryList({QStringLiteral("*_Contents-*")}, QDir::Files, QDir::Name))
        if (!name.endsWith(QLatin1String(".diff_Index")))
            lists << folder.filePath(name);
    return lists;
}

// apt's helper reads a list however apt compressed it; grep keeps the lines that can be
// the page's, each checked here before it is believed. Nullopt when the list could not be
// read whole.
std::optional<QStringList> packages_in_contents(const QString &list, const QString &file, int time_ms)
{
    // Contents lines write paths without the leading "/", so mid(1) drops it. -F makes grep take
    // the path as a fixed string, so its dots are not wildcards, and -e keeps it from being read
    // as an option. grep may keep lines where the path is only part of a longer one;
    // packages_in_contents_line weeds those out.
    const process_result found = run_capped({{apt_helper, {QStringLiteral("cat-file"), list}},
                                             {grep, {QStringLiteral("-F"), QStringLiteral("-e"), file.mid(1)}}},
                                            QProcessEnvironment::systemEnvironment(), QDir::rootPath(), {contents_output_cap, time_ms});
    // grep ends with 1 when no line matched.
    if (found.how != process_result::ending::finished || found.upstream_failed || (found.exit_code != 0 && found.exit_code != 1))
        return std::nullopt;
    QStringList packages;
    for (const QByteArray &line : found.output.split('\n'))
        for (const QString &package : packages_in_contents_line(QString::fromUtf8(line), file))
            add_once(packages, package);
    return packages;
}
} // namespace

QString manual_page_file(const manual_reference &page)
{
    // Only the section's first character names the directory: "openssl(1ssl)" gives
    // "/usr/share/man/man1/openssl.1ssl".
    return QStringLiteral("/usr/share/man/man%1/%2.%3").arg(page.section.left(1), page.name, page.section);
}

bool is_manual_page_file(const QString &path, const QString &file)
{
    // The path must start with the file, and what follows must be nothing or one of the
    // compression suffixes, so "ls.1.gz" passes and "ls.1.gz.bak" or "ls.1x" does not.
    if (!path.startsWith(file))
        return false;
    static const QStringList endings{QString(), QStringLiteral(".gz"), QStringLiteral(".bz2"), QStringLiteral(".xz"),
                                     QStringLiteral(".zst"), QStringLiteral(".lzma")};
    return endings.contains(path.mid(file.size()));
}

QStringList packages_in_contents_line(const QString &line, const QString &file)
{
    // A line is a path, blanks, then one field of comma-separated places; a line with more fields
    // does not match and gives no package. The path gets its leading "/" back before the
    // comparison. section('/', -1) keeps the last part of each place: "utils/coreutils" gives
    // "coreutils", and a place without "/" is taken whole.
    static const QRegularExpression split(QStringLiteral("^(\\S+)\\s+(\\S+)\\s*$"));
    const QRegularExpressionMatch match = split.match(line);
    if (!match.hasMatch() || !is_manual_page_file(QLatin1Char('/') + match.captured(1), file))
        return {};
    QStringList packages;
    for (const QString &place : match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        add_once(packages, place.section(QLatin1Char('/'), -1));
    return packages;
}

package_finding find_providing_package(const manual_reference &page, const package_sources &sources)
{
    package_finding finding;
    // An invalid name or section gives an empty finding with contents_read false, before any path
    // is built or any process is run.
    if (!valid_manual_name(page.name) || !valid_manual_section(page.section))
        return finding;
    const QString file = manual_page_file(page);
    finding.installed = installed_packages_with(file, sources.dpkg_info);
    const QStringList lists = contents_lists(sources.apt_lists);
    // contents_read starts true only when there are lists; each list that fails clears it, while
    // packages from the lists that were read are kept.
    finding.contents_read = !lists.isEmpty();
    // One deadline covers all lists together: each run gets only the time still left, and once
    // that is spent every remaining list is skipped as unread.
    const QDeadlineTimer deadline(contents_time_cap_ms);
    for (const QString &list : lists) {
        const int time_left = static_cast<int>(deadline.remainingTime());
        const std::optional<QStringList> packages = time_left > 0 ? packages_in_contents(list, file, time_left) : std::nullopt;
        if (!packages) {
            finding.contents_read = false;
            continue;
        }
        for (const QString &package : *packages)
            add_once(finding.available, package);
    }
    return finding;
}
