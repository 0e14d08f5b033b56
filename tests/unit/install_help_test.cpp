// Opening the help file "kelvo.chm": a desktop with a viewer for compiled help gets the
// file, any other desktop the same help as web pages in the browser.
#include "platform/files.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/stand_in_opener.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {
// Makes missing parent folders first, e.g. work/help for the pages; an ASSERT failure here returns
// only from this function, not from the test.
void write_file(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A desktop of its own: no desktop environment, the association files in a temporary
// folder, and the working and program folders under it; the environment comes back after.
class help_desktop {
public:
    QTemporaryDir root;
    QString work = root.filePath(QStringLiteral("work"));
    QString program = root.filePath(QStringLiteral("program"));

    // Saves each variable it will touch, including whether it was set at all, so the destructor
    // can unset the ones that were absent instead of leaving them empty.
    help_desktop()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        // The desktop identity, the session bus and the display are cleared; the four XDG folder
        // variables are then pointed into the root.
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            qunsetenv(name);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root.filePath(QStringLiteral("etc"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("share"))));
        QDir().mkpath(work);
        // Documents are then opened by relative name from this folder.
        QDir::setCurrent(work);
        // The program folder, given with a trailing separator, holds the help pages opened when no
        // other help can be used.
        set_program_folder(program + QLatin1Char('/'));
        set_shell_recorder(nullptr);
    }
    ~help_desktop()
    {
        // Goes back to the folder recorded when the object was built, before the constructor moved
        // into work.
        QDir::setCurrent(saved_folder_);
        for (const auto &[name, value] : saved_) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

    void install_chm_viewer()
    {
        // Exec runs a command that exits at once, and mimeapps.list makes this entry the default
        // for compiled help.
        write_file(root.filePath(QStringLiteral("data/applications/chm-viewer.desktop")),
                   "[Desktop Entry]\nType=Application\nName=CHM viewer\nExec=true %f\nMimeType=application/vnd.ms-htmlhelp;\n");
        write_file(root.filePath(QStringLiteral("config/mimeapps.list")),
                   "[Default Applications]\napplication/vnd.ms-htmlhelp=chm-viewer.desktop\n");
    }

    // The one local file the desktop's opener is handed for the document.
    QString opened(const QString &document, int mode)
    {
        // Made before open_document so it catches the run that follows.
        const stand_in_opener opener(0);
        open_document(nullptr, document, mode);
        // On anything other than one handed file the returned text states the count, so the
        // failing EXPECT_EQ shows how many.
        if (!opener.wait_for_runs(1) || opener.handed().size() != 1)
            return QStringLiteral("%1 files handed over").arg(opener.handed().size());
        return opener.handed().front();
    }

private:
    std::map<QByteArray, std::optional<QByteArray>> saved_;
    // Initialised with the other members, before the constructor body changes the current folder.
    QString saved_folder_ = QDir::currentPath();
};
} // namespace

TEST(help_desktop, compiled_help_opens_in_its_viewer_or_else_as_web_pages)
{
    // Per case: whether a viewer is installed, whether kelvo.chm exists in work, and whether help
    // pages sit beside it.
    const struct {
        const char *name;
        bool viewer, help_file, pages_beside_it;
        const char *opens; // under the desktop's root folder
    } cases[] = {
        {"without a viewer the pages beside the help file", false, true, true, "work/help/index.html"},
        {"without a viewer a copy of the help file opens the program folder's pages", false, true, false, "program/help/index.html"},
        {"a missing help file opens the program folder's pages even with a viewer", true, false, false, "program/help/index.html"},
        {"a viewer for compiled help gets the help file", true, true, false, "work/kelvo.chm"},
    };
    // Each case builds a fresh sandbox and desktop; the desktop, declared last, is destroyed first
    // and restores the environment.
    for (const auto &c : cases) {
        program_sandbox sandbox;
        help_desktop desktop;
        if (c.viewer)
            desktop.install_chm_viewer();
        if (c.help_file)
            write_file(desktop.work + QStringLiteral("/kelvo.chm"), "ITSF");
        if (c.pages_beside_it)
            write_file(desktop.work + QStringLiteral("/help/index.html"), "<html></html>");
        // The program folder's pages exist in every case, so the expected path shows which choice
        // was made.
        write_file(desktop.program + QStringLiteral("/help/index.html"), "<html></html>");
        // Expected paths are relative to the root, e.g. the last case expects root/work/kelvo.chm.
        EXPECT_EQ(desktop.opened(QStringLiteral("kelvo.chm"), show_normal), desktop.root.filePath(QString::fromLatin1(c.opens))) << c.name;
    }
}

TEST(help_desktop, other_documents_open_as_they_are)
{
    program_sandbox sandbox;
    help_desktop desktop;
    write_file(desktop.work + QStringLiteral("/EULA.txt"), "agreement");
    write_file(desktop.program + QStringLiteral("/help/index.html"), "<html></html>");
    // A document that is not the help file is handed over as itself, at its full path in work.
    EXPECT_EQ(desktop.opened(QStringLiteral("EULA.txt"), show_maximised), desktop.work + QStringLiteral("/EULA.txt"));
}

