#pragma once
// Check for Upgrade: the maker's "Version.txt" compared with the loaded bank's release.
#include <QString>
class QUrl;
class QWidget;

// The body of a web address, fetched while the caller waits; empty when the transfer
// fails, is refused, takes longer than the time-out or grows past 64 KiB (it is then
// broken off).
QString download_text(const QUrl &address, int timeout_ms);

// The version as read back from "Version.txt" written with the downloaded text: the
// file's last line without its double quotes.
QString version_in_download(const QString &downloaded);

enum class update_verdict { update_available, latest_version, no_connection };
// Numerically newer than the release: an update. Otherwise a text above "4.0" (compared
// character by character) is a current version, anything else a failed download.
update_verdict judge_version(const QString &version, const QString &release);

// The whole check with its messages; OK on the update offer opens the download page.
void check_for_upgrade(QWidget *owner, int timeout_ms = 15000);
