#pragma once
// How the desktop knows the program: each built-in test has a launcher of its own, whose
// desktop ID the program's windows carry, so that docks and task bars show the program's
// icon on them and keep the three tests apart.
#include <QIcon>
#include <QString>

// The maker's reverse-DNS name, shared by the icon and the software-centre entry.
inline constexpr char component_id[] = "example.kelvo.vexo";

// The desktop ID (without ".desktop") of the launcher of a test.
QString desktop_id_for_test(const QString &test_id);
// The icon from the desktop's icon theme where the program's icon is installed into one,
// or else the program's own copy.
QIcon program_icon();
// Gives the application the window icon, and the desktop ID of the launcher for the test
// the raw command line names (none for a command line that names no test). Runs before
// the first window is made.
void apply_desktop_identity(const QString &raw_command_line);
