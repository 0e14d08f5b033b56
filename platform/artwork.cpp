/*
 * Builds the rosette as a closed star path of twice as many vertices as points, alternating
 * between the tip radius and the notch radius, and fills it with a radial gradient.
 */
#include "platform/artwork.h"
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

void draw_rosette(QPainter &painter, QPointF centre, qreal radius, int points, qreal inner)
{
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        // Each vertex turns by half a point's angle: with 8 points the step is 22.5 degrees, and
        // the odd vertices are the tips.
        const qreal angle = i * M_PI / points;
        const qreal r = (i % 2) ? radius : radius * inner;
        const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i ? star.lineTo(at) : star.moveTo(at);
    }
    star.closeSubpath();
    QRadialGradient shine(centre, radius);
    shine.setColorAt(0, QColor(252, 222, 130));
    shine.setColorAt(1, palette::gold);
    painter.setBrush(shine);
    painter.setPen(QPen(palette::gold.darker(155), 1.2));
    painter.drawPath(star);
}
