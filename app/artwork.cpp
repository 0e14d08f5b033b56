/*
 * Draws the program's pictures with QPainter: the welcome background, button faces and the About
 * banner. Welcome and button pictures go through drawn_picture under a key built from their size,
 * and for buttons also the pressed state and caption. Each distinct combination is therefore drawn
 * once by its lambda, then reused. about_picture draws afresh on each call. draw_banner paints
 * into whatever rectangle it gets, so one banner serves both the 128-pixel welcome header and the
 * whole About picture.
 */
#include "app/artwork.h"
#include "platform/artwork.h"
#include "platform/picture_cache.h"
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
using palette::gold;
using palette::navy;
using palette::teal;

// Diagonal navy-to-teal sky, faint rings, the title in the upper part, a tagline below, and a gold
// rule along the bottom edge.
void draw_banner(QPainter &p, QRect area)
{
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, navy);
    sky.setColorAt(1, teal);
    p.fillRect(area, sky);
    // A few soft rings for depth.
    p.setPen(QPen(QColor(255, 255, 255, 28), 2));
    // Radii 40, 76, … 328: nine rings centred 60 pixels in from the right and 30 down. Most of
    // each ring is clipped by the area.
    for (int r = 40; r < 360; r += 36)
        p.drawEllipse(QPoint(area.right() - 60, area.top() + 30), r, r);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    // For the 128-pixel welcome banner: 128*32/100 = 40 pixels.
    title.setPixelSize(area.height() * 32 / 100);
    title.setBold(true);
    p.setFont(title);
    // The text box loses a third of the height at the bottom, so the title centres in the upper
    // two thirds, 28 pixels in.
    p.drawText(area.adjusted(28, 10, 0, -area.height() / 3), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("vexo"));
    const QString tagline = QStringLiteral("Practice Tests for Certification Exams");
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    // Starts at 128*12/100 = 15 pixels on the welcome banner; the loop below may shrink it down to
    // 8.
    subtitle.setPixelSize(area.height() * 12 / 100);
    // A narrow picture (the About box) gets a smaller line rather than a cut one.
    while (subtitle.pixelSize() > 8 && QFontMetrics(subtitle).horizontalAdvance(tagline) > area.width() - 40)
        subtitle.setPixelSize(subtitle.pixelSize() - 1);
    p.setFont(subtitle);
    p.setPen(QColor(220, 236, 244));
    // The tagline's top sits 58% down: 128*58/100 = 74 pixels on the welcome banner.
    p.drawText(area.adjusted(30, area.height() * 58 / 100, 0, 0), Qt::AlignLeft | Qt::AlignTop, tagline);
    // QRect::bottom() is top+height-1, so starting at bottom()-4 puts the 5-row strip exactly on
    // the area's last five rows.
    p.fillRect(QRect(area.left(), area.bottom() - 4, area.width(), 5), gold);
}

void draw_seal(QPainter &p, QRect area)
{
    const QPointF centre = QRectF(area).center();
    // Half the shorter side less a 4-pixel margin: the welcome seal's 150x120 area gives 60-4 =
    // 56.
    const qreal radius = std::min(area.width(), area.height()) / 2.0 - 4;
    draw_rosette(p, centre, radius, 24, 0.9);
    p.setPen(navy);
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setBold(true);
    // 56*0.42 = 23.52, truncated to 23 pixels.
    big.setPixelSize(static_cast<int>(radius * 0.42));
    p.setFont(big);
    // The "100%" box spans 0.55r above the centre to 0.05r above it. The two-line caption starts
    // just below the centre.
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.55, 2 * radius, radius * 0.6), Qt::AlignCenter, QStringLiteral("100%"));
    QFont small(QStringLiteral("DejaVu Sans"));
    // 56*0.16 = 8.96, truncated to 8 pixels.
    small.setPixelSize(static_cast<int>(radius * 0.16));
    small.setBold(true);
    p.setFont(small);
    p.drawText(QRectF(centre.x() - radius, centre.y() + radius * 0.02, 2 * radius, radius * 0.5), Qt::AlignCenter,
               QStringLiteral("SATISFACTION\nGUARANTEE"));
}
// Coordinates are fixed pixels: banner 0–127, band 132–329, seal from y 372 to 491. A shorter
// picture clips the lower parts.
QPixmap draw_welcome_background(QSize pixels)
{
    QPixmap picture(pixels);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw_banner(p, QRect(0, 0, pixels.width(), 128));
    // A light band behind the test's title and description.
    QLinearGradient band(0, 132, 0, 330);
    band.setColorAt(0, QColor(236, 243, 250));
    band.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 132, pixels.width(), 198), band);
    draw_seal(p, QRect(14, 372, 150, 120));
    return picture;
}

// Filled transparent so the corners outside the rounded face show whatever lies behind the button.
QPixmap draw_button_picture(const QString &caption, QSize pixels, bool pressed)
{
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1-pixel outline is not clipped at the picture's edge.
    const QRectF face = QRectF(picture.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, pressed ? QColor(255, 206, 96) : teal.lighter(135));
    fill.setColorAt(1, pressed ? gold.darker(110) : navy);
    p.setBrush(fill);
    p.setPen(QPen(pressed ? gold.darker(170) : navy.darker(140), 1));
    // Corner radius a quarter of the face height.
    p.drawRoundedRect(face, face.height() / 4, face.height() / 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Taller faces use a smaller share. A 49-pixel face gets 0.42*49 → 20 pixels; a 25-pixel face
    // gets 0.5*25 → 12.
    font.setPixelSize(static_cast<int>(pixels.height() * (pixels.height() > 40 ? 0.42 : 0.5)));
    p.setFont(font);
    // The pressed face is light, so its caption turns navy; the normal dark face keeps white.
    p.setPen(pressed ? navy : Qt::white);
    p.drawText(face, Qt::AlignCenter, caption);
    return picture;
}
} // namespace

QPixmap welcome_background(QSize pixels)
{
    // The key holds both dimensions, so each size is drawn and kept separately.
    return drawn_picture(QStringLiteral("welcome-%1x%2").arg(pixels.width()).arg(pixels.height()),
                         [&] { return draw_welcome_background(pixels); });
}

QPixmap button_picture(const QString &caption, QSize pixels, bool pressed)
{
    // Size and pressed flag come before the caption in the key. Any caption therefore yields a
    // distinct key per face.
    return drawn_picture(QStringLiteral("button-%1x%2-%3-").arg(pixels.width()).arg(pixels.height()).arg(pressed) + caption,
                         [&] { return draw_button_picture(caption, pixels, pressed); });
}

QPixmap about_picture(QSize pixels)
{
    // Not filled first: draw_banner's fillRect covers the whole rectangle.
    QPixmap picture(pixels);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw_banner(p, picture.rect());
    return picture;
}
