// The welcome screen's EULA link names the agreement in the program folder, whatever
// characters the folder's name holds.
#include "app/shell_actions.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Takes the addresses the desktop would be asked to open.
class url_catcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

TEST(eula_address, names_the_program_folders_agreement_whatever_the_folder_is_called)
{
    program_sandbox sandbox;
    set_shell_recorder(nullptr); // the real hand-over, up to the desktop
    url_catcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const char *folders[] = {"/opt/vexo/", "/home/ann/tests #2/", "/srv/what?now/", "/data/100%25 done/", "/tmp/a b&c=d/"};
    for (const char *folder : folders)
        open_document(nullptr, eula_address(QString::fromUtf8(folder)), show_maximised);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), std::size(folders));
    for (size_t i = 0; i < std::size(folders); ++i)
        EXPECT_EQ(catcher.urls[int(i)].toLocalFile(), QString::fromUtf8(folders[i]) + QStringLiteral("EULA.txt")) << folders[i];
    EXPECT_EQ(eula_address(QStringLiteral("/opt/vexo/")), QStringLiteral("file:///opt/vexo/EULA.txt"));
}
} // namespace

#include "app_shell_actions_test.moc"
