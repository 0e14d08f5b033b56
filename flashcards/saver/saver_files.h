#pragma once
// Files the saver program and the program that installs it agree on: the lock the running
// saver holds (one saver per user session, and the installer can tell that it runs) and
// the entry that starts it with the desktop session.
#include "platform/settings.h"
#include <QStandardPaths>
#include <QString>

// In the user's runtime folder, which lives as long as the user's sessions and is never
// left behind by a crash or a shutdown.
inline QString study_saver_lock_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/kelvo_study_saver.lock");
}

// kelvo_study_saver.desktop in the autostart folder of $XDG_CONFIG_HOME.
inline QString study_saver_autostart_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/kelvo_study_saver.desktop");
}
