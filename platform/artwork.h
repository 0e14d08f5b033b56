#pragma once
// The program's look: its colours and the pieces its pictures are drawn from.
#include <QColor>
#include <QPointF>
class QPainter;

namespace palette {
inline const QColor navy(16, 42, 84);
inline const QColor teal(20, 120, 140);
inline const QColor gold(232, 176, 48);
inline const QColor pale(236, 243, 250);
} // namespace palette

// A gold rosette: a disc with a star edge of the given number of points, lit from its
// centre; inner is the depth of the edge's notches as a share of the radius.
void draw_rosette(QPainter &painter, QPointF centre, qreal radius, int points, qreal inner);
