#pragma once
// "Set as DEFAULT Screen Saver": makes the saver program "kelvo_study_saver.scr" show this
// test's flash cards whenever the user's session has been idle for a while.
#include <QString>

// Stores "which_test", "where_test" and the working folder for the saver program, finds
// it in the program folder, the working folder or PATH, registers it to start with the desktop session
// (an XDG autostart entry) and starts it now unless it runs already. Says what it did, or
// what stood in the way.
void install_study_saver();

// This program's executable: the folder, a "/" when it lacks one, and the file name.
QString executable_path(const QString &folder, const QString &file_name);
// A path as one quoted argument of a desktop entry's Exec line, escaped as the entry's
// string values are.
QString desktop_exec_argument(const QString &path);
// The autostart entry that starts the saver program at the path.
QString study_saver_autostart_entry(const QString &saver_path);
// True while a saver program of this user runs (it holds its lock).
bool study_saver_running();
