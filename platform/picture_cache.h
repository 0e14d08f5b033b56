#pragma once
// The program's drawn pictures, each drawn once a build of the program: kept in memory for
// the run and on disk ($XDG_CACHE_HOME/vexo/pictures) for later runs. Drawing text needs
// the font machinery, which a start that reads its pictures leaves to the first paint.
#include <QPixmap>
#include <QString>
#include <functional>

// The picture of the key, kept or drawn now and kept. The key names what is drawn and at
// which size; a picture kept by another build of the program, or a damaged one, is drawn
// anew. The disk copy is a cache: when it cannot be written, the picture is drawn next run.
QPixmap drawn_picture(const QString &key, const std::function<QPixmap()> &draw);
