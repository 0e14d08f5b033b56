#pragma once
// The setup screen's design logo, shown until "oemsplash.gif" replaces it.
#include <QPixmap>
#include <QSize>

QPixmap setup_logo(QSize pixels);
