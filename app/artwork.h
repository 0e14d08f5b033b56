#pragma once
// The program's own pictures, drawn when first needed and kept (platform/picture_cache.h).
#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap welcome_background(QSize pixels);
// A button face with its caption; the pressed face is lit for the hover effect.
QPixmap button_picture(const QString &caption, QSize pixels, bool pressed);
QPixmap about_picture(QSize pixels);
