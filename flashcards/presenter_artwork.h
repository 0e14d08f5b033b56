#pragma once
// The picture of the study saver's scrolling panel, drawn for its size.
#include <QPixmap>
#include <QSize>

QPixmap saver_panel_picture(QSize pixels);
