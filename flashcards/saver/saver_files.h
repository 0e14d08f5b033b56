#pragma once
// What the saver program and the program that installs it agree on: the lock the running
// saver holds (one saver per user session, and the installer can tell that it runs), the
// entry that starts it with the desktop session, and the idle time it waits for.
#include "platform/settings.h"
#include <QStandardPaths>
#include <QString>

// In the user's runtime folder, which lives as long as the user's sessions and is never
// left behind by a crash or a shutdown.
inline QString study_saver_lock_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/kelvo_study_saver.lock");
}

// The minutes of idle time before the flash cards show: the setting "idle_minutes" when it
// is a whole number of at least 1, else its default.
inline int study_saver_idle_minutes()
{
    bool ok = false;
    const int minutes = get_setting(keys::idle_minutes).trimmed().toInt(&ok);
    return ok && minutes >= 1 ? minutes : QString::fromLatin1(keys::idle_minutes.fallback).toInt();
}

// kelvo_study_saver.desktop in the autostart folder of $XDG_CONFIG_HOME.
inline QString study_saver_autostart_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/kelvo_study_saver.desktop");
}
