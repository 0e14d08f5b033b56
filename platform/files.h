#pragma once
// Files are found as on a file system that ignores letter case: a name that differs from
// an existing file only in case names that file.
#include <QString>

// The existing file whose path matches without regard to case (folder by folder), or
// the path unchanged when none does.
QString resolve_path(const QString &path);
bool file_exists(const QString &path);
// Deletes the file if present; a missing file is not an error.
void delete_file(const QString &path);
// Creates or replaces a text file whole (CR LF line ends are the caller's); raises
// Path/File access error when it cannot be written, leaving the old file as it was.
void write_text_file(const QString &path, const QString &text);
// The folder of the running program, ending in "/"; tests set it.
QString program_folder();
void set_program_folder(const QString &folder);
