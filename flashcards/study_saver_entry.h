#pragma once
// The pieces of "Set as DEFAULT Screen Saver": where the saver program is, its autostart
// entry, and whether it runs.
#include <QString>

// This program's executable: the folder, a "/" when it lacks one, and the file name.
QString executable_path(const QString &folder, const QString &file_name);
// A path as one quoted argument of a desktop entry's Exec line, escaped as the entry's
// string values are.
QString desktop_exec_argument(const QString &path);
// The autostart entry that starts the saver program at the path.
QString study_saver_autostart_entry(const QString &saver_path);
// True while a saver program of this user runs (it holds its lock).
bool study_saver_running();
