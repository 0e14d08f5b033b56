#pragma once
// Files are found as on a file system that ignores letter case: a name that differs from
// an existing file only in case names that file. Every file the program writes is replaced
// whole in one step; every file it reads from outside is read only up to a limit, and only
// when it is a regular file.
#include <QByteArray>
#include <QString>

// The existing file whose path matches without regard to case (folder by folder), or
// the path unchanged when none does.
QString resolve_path(const QString &path);
bool file_exists(const QString &path);
// Deletes the file if present; a missing file is not an error. Raises Path/File access
// error when a file that is there cannot be deleted.
void delete_file(const QString &path);
// Renames a file the program cannot trust to the first free "NAME.bad", "NAME.bad2" ...,
// keeping it for a look; returns the new name, or an empty one when it could not be renamed.
QString set_aside_file(const QString &path);

// Replaces the file with the bytes in one step: they are written beside it under a name
// of its own ("NAME.XXXXXX"), each write checked, synced to disk and renamed over the
// file, so that the file holds its old or its new content whenever the program is
// stopped. Such copies left behind by a write that was stopped are removed first.
// Raises Path/File access error, naming the file and the reason, when the file cannot be
// replaced; it then keeps its old content.
// disk_sync::skip leaves out the sync, for a copy that is never read back: the file is
// still old or new whenever the program is stopped, but the disk may lose both in a
// power cut.
enum class disk_sync { wait, skip };
void replace_file(const QString &path, const QByteArray &bytes, disk_sync sync = disk_sync::wait);
// replace_file for text (CR LF line ends are the caller's), written as UTF-8.
void write_text_file(const QString &path, const QString &text);
// Adds the bytes at the end of a regular file in one write, creating the file when it is
// missing; bytes a full disk took only in part are taken back. Raises Path/File access
// error when it cannot (a FIFO or device is never opened for long enough to block).
void append_to_file(const QString &path, const QByteArray &bytes);

// At most limit bytes from the start of a regular file. Raises File not found when there
// is no such file, Path/File access error when the path names something else (a FIFO, a
// device or a folder, opened without waiting) or cannot be read.
QByteArray read_file_start(const QString &path, qint64 limit);

// The folder of the running program, ending in "/"; tests set it.
QString program_folder();
void set_program_folder(const QString &folder);
