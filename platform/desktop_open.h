#pragma once
// Asking the desktop to open a document, web address or mail address with its program for
// it. The desktop's opener runs on its own, so the window never waits for it; when it
// reports that it could not open the target, the student is told what could not be opened,
// with its path or address to copy, and the error log gets a line.
#include <QUrl>

void open_with_desktop(const QUrl &target);
