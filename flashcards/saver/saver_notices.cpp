/*
 * Keeps an INI file in the settings folder listing the desktops the saver has already reported as
 * unsupported. told_desktop_unsupported only reads that list; remember_desktop_unsupported creates
 * the folder first, then appends the desktop.
 */
#include "flashcards/saver/saver_notices.h"
#include "platform/settings.h"
#include <QDir>
#include <QSettings>

namespace {
const QString unsupported_key = QStringLiteral("unsupported_desktops");
}

QString saver_notices_path()
{
    return settings_folder() + QStringLiteral("/kelvo_study_saver_notices.ini");
}

bool told_desktop_unsupported(const QString &desktop)
{
    // A damaged file reads as nothing told: the notice is shown once more and rewritten.
    const QSettings notices(saver_notices_path(), QSettings::IniFormat);
    return notices.value(unsupported_key).toStringList().contains(desktop);
}

void remember_desktop_unsupported(const QString &desktop)
{
    QDir().mkpath(settings_folder());
    QSettings notices(saver_notices_path(), QSettings::IniFormat);
    QStringList desktops = notices.value(unsupported_key).toStringList();
    // Skipping a desktop already listed keeps each name in the file once.
    if (!desktops.contains(desktop))
        notices.setValue(unsupported_key, desktops << desktop);
}
