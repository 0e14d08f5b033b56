/*
 * Writes widgets one below the other into a PNG or a one-page PDF. stacked_size and paint_stacked
 * share the gap and border, so the measured size matches what is drawn. Both exports write through
 * QSaveFile, which replaces the target only on commit, and both refuse an empty list or a zero
 * total size.
 */
#include "progress/chart_export.h"
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int gap = 8;
constexpr int border = 12;

// The parts' size one below the other, with a white border round them.
QSize stacked_size(const QList<QWidget *> &parts)
{
    QSize size(0, 0);
    for (const QWidget *part : parts) {
        size.setWidth(std::max(size.width(), part->width()));
        // Example: parts of 300×200 and 400×100 stack to 400×308, which becomes 424×332 with the
        // border.
        size.setHeight(size.height() + (size.height() > 0 ? gap : 0) + part->height());
    }
    return size.isEmpty() ? size : size + QSize(2 * border, 2 * border);
}

void paint_stacked(QPainter &painter, const QList<QWidget *> &parts)
{
    int top = border;
    for (QWidget *part : parts) {
        // A chart is drawn from its scene: drawn as a widget onto a PDF page, its legend
        // loses all but its first entry.
        if (auto *view = qobject_cast<QGraphicsView *>(part))
            view->scene()->render(&painter, QRectF(border, top, part->width(), part->height()), QRectF(0, 0, part->width(), part->height()));
        else
            part->render(&painter, QPoint(border, top), QRegion(), QWidget::DrawChildren);
        top += part->height() + gap;
    }
}
} // namespace

bool export_png(const QList<QWidget *> &parts, const QString &path)
{
    constexpr qreal scale = 2;
    const QSize size = stacked_size(parts);
    if (size.isEmpty())
        return false;
    // The image holds twice the pixels at a device pixel ratio of 2, so painting in widget units
    // fills it: 424×332 becomes 848×664.
    QImage image(size * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint_stacked(painter, parts);
    }
    // The painter has already finished, as it must before the image is saved.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

bool export_pdf(const QList<QWidget *> &parts, const QString &path, const QString &title)
{
    const QSize size = stacked_size(parts);
    QSaveFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("vexo"));
        const auto orientation = size.width() >= size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter;
        // Returning early leaves the file uncommitted, so the target is left untouched.
        if (!painter.begin(&pdf))
            return false;
        const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        // The scale fits the parts onto the printable area, enlarging small parts as well as
        // shrinking large ones.
        const qreal fit = std::min(static_cast<qreal>(page.width()) / size.width(), static_cast<qreal>(page.height()) / size.height());
        painter.scale(fit, fit);
        paint_stacked(painter, parts);
        painter.end();
    }
    // The writer and painter have closed before the commit, so the file holds the finished
    // document.
    return file.commit();
}

QString with_suffix(const QString &path, const QString &suffix)
{
    // Case is ignored, so "chart.PNG" keeps its name unchanged.
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}
