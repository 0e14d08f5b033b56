/*
 * Reads and writes string settings in one INI file per application under the user's config folder,
 * keyed as section/key. The setting_key overloads turn fixed Latin-1 names into those calls and
 * use the test id as the section when the key has none.
 */
#include "platform/settings.h"
#include "platform/errors.h"
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {
QString store_path(const QString &application)
{
    return settings_folder() + QLatin1Char('/') + application + QStringLiteral(".ini");
}
}

QString settings_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vexo");
}

QString get_setting(const QString &application, const QString &section, const QString &key, const QString &fallback)
{
    QSettings store(store_path(application), QSettings::IniFormat);
    const QVariant value = store.value(section + QLatin1Char('/') + key);
    // A key absent from the file, or a file that does not exist, gives the fallback.
    if (!value.isValid())
        return fallback;
    // For example a hand-written line "k=1,2" reads as the list "1" and "2" and comes back as
    // "1,2".
    if (value.typeId() == QMetaType::QStringList) // an unquoted hand-edited value with commas
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void save_setting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    // The folder is made first, as the file cannot be written into a folder that is not there.
    QDir().mkpath(settings_folder());
    QSettings store(store_path(application), QSettings::IniFormat);
    store.setValue(section + QLatin1Char('/') + key, value);
    // The write is forced here so that a failure shows in the status checked next.
    store.sync();
    // A failed write raises the Path/File access error with the file's name, rather than losing
    // the setting silently.
    if (store.status() == QSettings::AccessError)
        throw app_error{err_path_file_access, error_description(err_path_file_access) + QStringLiteral(": ")
                                                  + QDir::toNativeSeparators(store_path(application))
                                                  + QStringLiteral(": the setting could not be stored")};
}

QString get_setting(const setting_key &key, const QString &test_id)
{
    // A key without a section of its own is stored per test, under the test id.
    const QString section = key.section ? QString::fromLatin1(key.section) : test_id;
    return get_setting(QString::fromLatin1(key.application), section, QString::fromLatin1(key.key), QString::fromLatin1(key.fallback));
}

void save_setting(const setting_key &key, const QString &value, const QString &test_id)
{
    const QString section = key.section ? QString::fromLatin1(key.section) : test_id;
    save_setting(QString::fromLatin1(key.application), section, QString::fromLatin1(key.key), value);
}
