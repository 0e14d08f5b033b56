/*
 * Paints the setup logo into a transparent pixmap of the requested size. It draws a rounded panel
 * with a vertical blue gradient, a white answer box with a yellow tick, and two lines of text to
 * its right. Every measure is a fraction of the area's height or width, so the drawing scales with
 * the size asked for.
 */
#include "setup/logo.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap setup_logo(QSize pixels)
{
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel inset on every side keeps the 1.5-pixel border stroke inside the pixmap.
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(1, 1, -1, -1);

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(18, 52, 110));
    sky.setColorAt(1, QColor(42, 104, 178));
    painter.setPen(QPen(QColor(10, 32, 74), 1.5));
    painter.setBrush(sky);
    painter.drawRoundedRect(area, 10, 10);

    // A ticked answer box beside the maker's name.
    const double box = area.height() * 0.34;
    // The box is 0.34 of the height and sits 8% in from the left, with its top 0.75 box above the
    // centre. For an area 100 high, the box is 34 and its top is at 50 - 25.5 = 24.5, so the box
    // centres a quarter box above the middle.
    const QRectF tick_box(area.left() + area.width() * 0.08, area.center().y() - box * 0.75, box, box);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tick_box, 4, 4);
    QPainterPath tick;
    tick.moveTo(tick_box.left() + box * 0.2, tick_box.top() + box * 0.55);
    tick.lineTo(tick_box.left() + box * 0.45, tick_box.top() + box * 0.8);
    // The tick's last point, at 1.05 box, runs just past the box's right edge.
    tick.lineTo(tick_box.left() + box * 1.05, tick_box.top() + box * 0.05);
    painter.setPen(QPen(QColor(255, 196, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);

    // The text area starts 0.35 box right of the tick box and takes the rest of the width and the
    // full height.
    const QRectF words(tick_box.right() + box * 0.35, area.top(), area.right() - tick_box.right() - box * 0.35, area.height());
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setBold(true);
    name.setPixelSize(static_cast<int>(area.height() * 0.26));
    painter.setFont(name);
    painter.setPen(Qt::white);
    // The name's rectangle loses its bottom 12%, so it centres a little above the middle; the
    // second line's rectangle loses its top 30%, so it centres below.
    painter.drawText(words.adjusted(0, 0, 0, -area.height() * 0.12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvo"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(static_cast<int>(area.height() * 0.11));
    painter.setFont(line);
    painter.setPen(QColor(214, 228, 248));
    painter.drawText(words.adjusted(0, area.height() * 0.30, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Practice Tests"));
    return picture;
}
