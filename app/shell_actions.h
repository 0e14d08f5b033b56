#pragma once
// The welcome screen's hand-overs to the shell.
#include <QString>

// The maker's feedback survey.
void submit_feedback();

// The end-user agreement in the program folder as a file address: the folder's name is
// encoded, so "#", "?" or "%" in it still name the folder.
QString eula_address(const QString &program_folder);
