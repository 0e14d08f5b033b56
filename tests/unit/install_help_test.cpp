// Opening the help file "kelvo.chm": a desktop with a viewer for compiled help gets the
// file, any other desktop the same help as web pages in the browser.
#include "platform/files.h"
#include "platform/shell.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {
// Takes the addresses the desktop would be asked to open.
class url_catcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

void write_file(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A desktop of its own: no desktop environment, the association files in a temporary
// folder, and the working and program folders the test names.
class help_desktop : public testing::Test {
protected:
    QTemporaryDir root;
    QString work = root.filePath(QStringLiteral("work"));
    QString program = root.filePath(QStringLiteral("program"));
    url_catcher catcher;
    std::map<QByteArray, std::optional<QByteArray>> saved;
    QString saved_folder = QDir::currentPath();

    void SetUp() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            qunsetenv(name);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root.filePath(QStringLiteral("etc"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("share"))));
        QDir().mkpath(work);
        QDir::setCurrent(work);
        set_program_folder(program + QLatin1Char('/'));
        set_shell_recorder(nullptr);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        set_program_folder(QString());
        QDir::setCurrent(saved_folder);
        for (const auto &[name, value] : saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

    void install_chm_viewer()
    {
        write_file(root.filePath(QStringLiteral("data/applications/chm-viewer.desktop")),
                   "[Desktop Entry]\nType=Application\nName=CHM viewer\nExec=true %f\nMimeType=application/vnd.ms-htmlhelp;\n");
        write_file(root.filePath(QStringLiteral("config/mimeapps.list")),
                   "[Default Applications]\napplication/vnd.ms-htmlhelp=chm-viewer.desktop\n");
    }

    std::string opened_help()
    {
        catcher.urls.clear();
        open_document(nullptr, QStringLiteral("kelvo.chm"), show_normal);
        if (catcher.urls.size() != 1)
            return std::to_string(catcher.urls.size()) + " addresses opened";
        return catcher.urls.front().toLocalFile().toStdString();
    }
};
} // namespace

TEST_F(help_desktop, without_a_viewer_the_pages_beside_the_help_file_open)
{
    write_file(work + QStringLiteral("/kelvo.chm"), "ITSF");
    write_file(work + QStringLiteral("/help/index.html"), "<html></html>");
    write_file(program + QStringLiteral("/help/index.html"), "<html></html>");
    EXPECT_EQ(opened_help(), (work + QStringLiteral("/help/index.html")).toStdString());
}

TEST_F(help_desktop, without_a_viewer_a_copy_of_the_help_file_opens_the_program_folders_pages)
{
    write_file(work + QStringLiteral("/kelvo.chm"), "ITSF");
    write_file(program + QStringLiteral("/help/index.html"), "<html></html>");
    EXPECT_EQ(opened_help(), (program + QStringLiteral("/help/index.html")).toStdString());
}

TEST_F(help_desktop, a_missing_help_file_opens_the_program_folders_pages_even_with_a_viewer)
{
    install_chm_viewer();
    write_file(program + QStringLiteral("/help/index.html"), "<html></html>");
    EXPECT_EQ(opened_help(), (program + QStringLiteral("/help/index.html")).toStdString());
}

TEST_F(help_desktop, a_viewer_for_compiled_help_gets_the_help_file)
{
    install_chm_viewer();
    write_file(work + QStringLiteral("/kelvo.chm"), "ITSF");
    write_file(program + QStringLiteral("/help/index.html"), "<html></html>");
    EXPECT_EQ(opened_help(), (work + QStringLiteral("/kelvo.chm")).toStdString());
}

TEST_F(help_desktop, other_documents_open_as_they_are)
{
    write_file(work + QStringLiteral("/EULA.txt"), "agreement");
    write_file(program + QStringLiteral("/help/index.html"), "<html></html>");
    open_document(nullptr, QStringLiteral("EULA.txt"), show_maximised);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front().toLocalFile().toStdString(), (work + QStringLiteral("/EULA.txt")).toStdString());
}

#include "install_help_test.moc"
