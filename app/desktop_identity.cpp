#include "app/desktop_identity.h"
#include "banks/known_banks.h"
#include "banks/bank_loader.h"
#include "platform/picture_cache.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>

// The icons are compiled into this static library; its resources need registering.
static void register_icon_resources()
{
    Q_INIT_RESOURCE(app_icons);
}

QString desktop_id_for_test(const QString &test_id)
{
    return QLatin1String(component_id) + QStringLiteral(".test") + test_id;
}

namespace {
// Looking a name up in an icon theme searches every folder of the theme: start-up asks the
// theme only where the program's icon was installed into one (hicolor, as the package does).
bool icon_installed()
{
    const QString own = QStringLiteral("/hicolor/48x48/apps/") + QLatin1String(component_id) + QStringLiteral(".png");
    const QStringList folders = QIcon::themeSearchPaths();
    return std::any_of(folders.begin(), folders.end(), [&](const QString &folder) { return QFileInfo::exists(folder + own); });
}
} // namespace

QIcon program_icon()
{
    if (icon_installed()) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(component_id));
        if (!themed.isNull())
            return themed;
    }
    register_icon_resources();
    // Kept with the drawn pictures: a start then reads them whole, without decoding the files.
    QIcon built_in;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        built_in.addPixmap(drawn_picture(QStringLiteral("icon-%1").arg(size),
                                         [size] { return QPixmap(QStringLiteral(":/app/icons/vexo-%1.png").arg(size)); }));
    return built_in;
}

void apply_desktop_identity(const QString &raw_command_line)
{
    QGuiApplication::setWindowIcon(program_icon());
    const QString test_id = test_id_from_command_line(raw_command_line);
    if (!find_bank(test_id))
        return;
    // Wayland takes the desktop ID from the desktop file name; X11 docks take it from the
    // window's class, which is the application name, matched to the launcher's StartupWMClass.
    QGuiApplication::setDesktopFileName(desktop_id_for_test(test_id));
    QCoreApplication::setApplicationName(desktop_id_for_test(test_id));
}
