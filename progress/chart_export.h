#pragma once
// The progress window's figures and charts saved as a picture or a printable page: the
// parts one below the other, each whole (a chart scrolled in the window included). Each
// file is written beside its place and put there only when complete.
#include <QList>
#include <QString>
class QWidget;

// A PNG at twice the size on screen, sharp when printed or zoomed.
bool export_png(const QList<QWidget *> &parts, const QString &path);
// A one-page A4 PDF, the parts fitted onto it and drawn as lines and text; landscape when
// they are wider than tall.
bool export_pdf(const QList<QWidget *> &parts, const QString &path, const QString &title);

// The path with the format's suffix when the name typed lacks it.
QString with_suffix(const QString &path, const QString &suffix);
