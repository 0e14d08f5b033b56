// The welcome screen's EULA link names the agreement in the program folder, whatever
// characters the folder's name holds.
#include "app/shell_actions.h"
#include "platform/shell.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/stand_in_opener.h"
#include <gtest/gtest.h>

namespace {

TEST(eula_address, names_the_program_folders_agreement_whatever_the_folder_is_called)
{
    program_sandbox sandbox;
    set_shell_recorder(nullptr); // the real hand-over, up to the desktop's opener
    stand_in_opener opener(0);
    const char *folders[] = {"/opt/vexo/", "/home/ann/tests #2/", "/srv/what?now/", "/data/100%25 done/", "/tmp/a b&c=d/"};
    for (const char *folder : folders)
        open_document(nullptr, eula_address(QString::fromUtf8(folder)), show_maximised);
    ASSERT_TRUE(opener.wait_for_runs(int(std::size(folders))));
    QStringList expected;
    for (const char *folder : folders)
        expected << QString::fromUtf8(folder) + QStringLiteral("EULA.txt");
    QStringList handed = opener.handed();
    // Each opener runs on its own: they may finish in any order.
    handed.sort();
    expected.sort();
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(eula_address(QStringLiteral("/opt/vexo/")), QStringLiteral("file:///opt/vexo/EULA.txt"));
}
} // namespace
