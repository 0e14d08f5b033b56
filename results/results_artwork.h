#pragma once
// The results screen's background picture, drawn when the window is made.
#include <QPixmap>
#include <QSize>

// White, with a light panel behind the buttons and a faint seal: the controls stay on
// white or near-white wherever they sit. Sizes in pixels.
QPixmap results_background(QSize pixels);
