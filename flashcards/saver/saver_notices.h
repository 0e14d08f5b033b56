#pragma once
// What the saver program has told the student already, so that a desktop it cannot
// serve is named once and not at every session start. Kept in a file of its own beside
// the settings.
#include <QString>

QString saver_notices_path();
bool told_desktop_unsupported(const QString &desktop);
void remember_desktop_unsupported(const QString &desktop);
