#include "results/results_artwork.h"
#include "platform/artwork.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
using palette::gold;
using palette::navy;
using palette::pale;
using palette::teal;

// A small gold rosette with a tick: a perfect score.
void draw_rosette(QPainter &p, QPointF centre, qreal radius)
{
    draw_rosette(p, centre, radius, 32, 0.88);
    QPainterPath tick;
    tick.moveTo(centre.x() - radius * 0.42, centre.y() + radius * 0.02);
    tick.lineTo(centre.x() - radius * 0.1, centre.y() + radius * 0.34);
    tick.lineTo(centre.x() + radius * 0.46, centre.y() - radius * 0.36);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(navy, radius * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}
} // namespace

QPixmap results_background(QSize pixels, bool perfect)
{
    QPixmap picture(pixels);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pixels.width();
    const qreal h = pixels.height();

    // The panel behind the buttons, View Progress the fourth (design place 5880,1320 to
    // 9135,3945 twips).
    const QRectF panel(392, 88, w - 392 - 2, 175);
    QLinearGradient panel_fill(panel.topLeft(), panel.bottomLeft());
    panel_fill.setColorAt(0, pale);
    panel_fill.setColorAt(1, Qt::white);
    p.setBrush(panel_fill);
    p.setPen(QPen(QColor(201, 217, 234), 1));
    p.drawRoundedRect(panel, 8, 8);

    // A gold rule under the score, and the rosette beside it for a perfect score.
    p.setPen(QPen(gold, 2));
    p.drawLine(QPointF(8, 93), QPointF(panel.left() - 8, 93));
    if (perfect)
        draw_rosette(p, QPointF(w - 32, 60), 22);

    // The foot band behind the hint line.
    QLinearGradient foot(0, h - 40, 0, h);
    foot.setColorAt(0, Qt::white);
    foot.setColorAt(1, QColor(220, 233, 245));
    p.fillRect(QRectF(0, h - 40, w, 40), foot);
    p.setPen(QPen(teal, 1));
    p.drawLine(QPointF(0, h - 40), QPointF(w, h - 40));
    return picture;
}
