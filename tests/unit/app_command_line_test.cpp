// The command's options for a terminal user, and how the program names itself to the
// desktop: the launcher's desktop ID per test and the icon.
#include "app/command_options.h"
#include "app/desktop_identity.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using request = command_options::request;

TEST(app_command_line, options_are_told_apart_from_test_ids)
{
    // Each case pairs arguments with the request they parse to and the expected error, empty when
    // none is expected. Non-option words, whether padded or prefixed, parse as a run. A help
    // option wins even after a test ID. An unknown option still yields run, with an error that
    // names it without its dashes.
    const struct {
        QStringList arguments;
        request what;
        const char *error;
    } cases[] = {
        {{QStringLiteral("48101")}, request::run, ""},
        {{QStringLiteral("aaaa48103")}, request::run, ""},
        {{QStringLiteral(" 48104 ")}, request::run, ""},
        {{}, request::run, ""},
        {{QStringLiteral("--help")}, request::help, ""},
        {{QStringLiteral("-h")}, request::help, ""},
        {{QStringLiteral("48101"), QStringLiteral("--help")}, request::help, ""},
        {{QStringLiteral("--version")}, request::version, ""},
        {{QStringLiteral("-v")}, request::version, ""},
        {{QStringLiteral("--fullscreen"), QStringLiteral("48101")}, request::run, "Unknown option 'fullscreen'."},
        {{QStringLiteral("-xyz")}, request::run, "Unknown option 'xyz'."},
    };
    // The arguments joined with spaces label any failure, so the failing case is visible.
    for (const auto &c : cases) {
        const command_options options = parse_command_options(c.arguments);
        EXPECT_EQ(options.what, c.what) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(options.error.toStdString(), c.error) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(app_command_line, help_names_every_test_and_the_options)
{
    const QString help = help_text();
    // Each built-in test ID must appear on an indented line with its title, and both long options
    // must be named.
    for (const char *line : {"  48101  OSA-210 Linux Systems Administration Test 1\n",
                             "  48103  OSA-210 Linux Systems Administration Test 2\n",
                             "  48104  OSA-210 Linux Systems Administration Test 3\n", "--help", "--version"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(line))) << line << "\n" << help.toStdString();
    // The version text begins with the program's name and a space, and ends in a newline.
    EXPECT_TRUE(version_text().startsWith(QStringLiteral("vexo "))) << version_text().toStdString();
    EXPECT_TRUE(version_text().endsWith(QLatin1Char('\n')));
}

TEST(app_desktop_identity, each_test_has_its_launchers_desktop_id)
{
    // The desktop ID is a fixed prefix followed by the test ID.
    EXPECT_EQ(desktop_id_for_test(QStringLiteral("48101")), QStringLiteral("example.kelvo.vexo.test48101"));
    EXPECT_EQ(desktop_id_for_test(QStringLiteral("48104")), QStringLiteral("example.kelvo.vexo.test48104"));
}

// The windows of a test carry its launcher's desktop ID: as the desktop file name (Wayland)
// and as the window class (X11, the application name); a command line naming no test
// leaves them be.
TEST(app_desktop_identity, the_command_lines_test_names_the_windows)
{
    // The application name and desktop file name are global, so they are saved here and restored
    // at the end for later tests.
    const QString saved_name = QCoreApplication::applicationName(), saved_file = QGuiApplication::desktopFileName();
    const struct {
        const char *command_line, *desktop_id;
    } cases[] = {
        {"48101", "example.kelvo.vexo.test48101"},
        {"aaaa48104", "example.kelvo.vexo.test48104"},
        {"--bogus", ""},
    };
    for (const auto &c : cases) {
        // Each case starts from a known name and an empty desktop file name, so a case that
        // changes nothing shows as "before" and empty.
        QCoreApplication::setApplicationName(QStringLiteral("before"));
        QGuiApplication::setDesktopFileName(QString());
        apply_desktop_identity(QString::fromLatin1(c.command_line));
        // A prefixed ID such as aaaa48104 still names test 48104; an unknown option sets neither
        // name, which leaves the application name at "before".
        const QString expected = *c.desktop_id ? QString::fromLatin1(c.desktop_id) : QStringLiteral("before");
        EXPECT_EQ(QCoreApplication::applicationName(), expected) << c.command_line;
        EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(c.desktop_id)) << c.command_line;
        EXPECT_FALSE(QGuiApplication::windowIcon().isNull()) << c.command_line;
    }
    QCoreApplication::setApplicationName(saved_name);
    QGuiApplication::setDesktopFileName(saved_file);
}

// The themed icon where the icon theme has it, the program's own copy elsewhere.
TEST(app_desktop_identity, window_icon_comes_from_the_theme_or_the_program)
{
    // The icon theme's search paths and name are global, so they are saved here and put back at
    // the end.
    const QStringList saved_paths = QIcon::themeSearchPaths();
    const QString saved_theme = QIcon::themeName();
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon own = program_icon();
    EXPECT_FALSE(own.isNull());
    // A nameless icon shows it is the program's own copy rather than a themed one, and that copy
    // must offer 48x48.
    EXPECT_TRUE(own.name().isEmpty());
    EXPECT_TRUE(own.availableSizes().contains(QSize(48, 48)));
    EXPECT_FALSE(own.pixmap(48, 48).isNull());

    const QString folder = themes.filePath(QStringLiteral("hicolor/48x48/apps"));
    QDir().mkpath(folder);
    QFile index(themes.filePath(QStringLiteral("hicolor/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // A minimal hicolor index that declares one 48-pixel application folder, enough for the theme
    // lookup to find the icon.
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/example.kelvo.vexo.png")));
    QIcon::setThemeSearchPaths({themes.path()}); // drops what the icon loader had cached

    const QIcon themed = program_icon();
    // The themed icon carries the theme name, and a red centre pixel proves the image came from
    // the file written here.
    EXPECT_EQ(themed.name(), QStringLiteral("example.kelvo.vexo"));
    EXPECT_EQ(themed.pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::red));

    QIcon::setThemeSearchPaths(saved_paths);
    QIcon::setThemeName(saved_theme);
}

} // namespace
