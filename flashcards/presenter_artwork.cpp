/*
 * Paints the saver panel onto a black pixmap: a rounded plate shaded from light to darker
 * blue-grey and framed with the palette's gold, then a title strip with the name on the left and
 * the caption on the right.
 */
#include "flashcards/presenter_artwork.h"
#include "platform/artwork.h"
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

QPixmap saver_panel_picture(QSize pixels)
{
    QPixmap picture(pixels);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the whole stroke of the 3-pixel pen inside the picture, and the
    // black fill shows only at the rounded corners.
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient shade(plate.topLeft(), plate.bottomLeft());
    shade.setColorAt(0, QColor(232, 240, 248));
    shade.setColorAt(1, QColor(180, 198, 220));
    p.setBrush(shade);
    p.setPen(QPen(palette::gold, 3));
    p.drawRoundedRect(plate, 10, 10);

    // The title sits above the labels that name the test (they begin 64 pixels down).
    const QRectF title(plate.left() + 10, plate.top() + 4, plate.width() - 20, 56);
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setBold(true);
    name.setPixelSize(30);
    p.setFont(name);
    p.setPen(palette::navy);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("vexo"));
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(15);
    p.setFont(caption);
    p.setPen(palette::teal);
    // The caption shares the title strip with the name, aligned to its other end.
    p.drawText(title, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Study Saver"));
    return picture;
}
