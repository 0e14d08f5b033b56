#pragma once
// Which Debian package would provide a manual page, found offline: dpkg's lists of the
// installed packages' files, and apt's lists of every package's files where apt-file has
// set them up. Nothing is fetched.
#include "manual_pages/manual_reference.h"
#include <QString>
#include <QStringList>

struct package_sources {
    QString dpkg_info = QStringLiteral("/var/lib/dpkg/info");
    QString apt_lists = QStringLiteral("/var/lib/apt/lists");
};

struct package_finding {
    QStringList installed;      // installed packages whose file lists hold the page
    QStringList available;      // packages apt's file lists name for it
    bool contents_read = false; // apt's file lists were there, and every one was read whole
};

// The page's file as a package installs it, without its compression suffix
// ("/usr/share/man/man5/sources.list.5").
QString manual_page_file(const manual_reference &page);
// Whether a path a package lists is that file, bare or compressed.
bool is_manual_page_file(const QString &path, const QString &file);
// The packages in one line of apt's file lists ("usr/share/man/man1/ls.1.gz  utils/coreutils")
// when its path is the file; none otherwise.
QStringList packages_in_contents_line(const QString &line, const QString &file);

package_finding find_providing_package(const manual_reference &page, const package_sources &sources = {});

// The bounds of reading apt's file lists: the lines kept of each, and the time for all.
inline constexpr qint64 contents_output_cap = 64 * 1024;
inline constexpr int contents_time_cap_ms = 30000;
