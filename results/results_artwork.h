#pragma once
// The results screen's background picture, drawn when the window is made.
#include <QPixmap>
#include <QSize>

// White, with a light panel behind the buttons: the controls stay on white or near-white
// wherever they sit. A gold seal with a tick beside the score only for a perfect score,
// the goal of every retake; below that the place stays plain. Sizes in pixels.
QPixmap results_background(QSize pixels, bool perfect);
