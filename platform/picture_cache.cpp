/*
 * Hands out drawn pictures through three layers: the process-wide pixmap cache, then one file per
 * key under the user's cache folder, then the draw callback. A file is used only when its header
 * carries this build's stamp and a size and format in range, and the pixel data fills it exactly.
 * A freshly drawn picture is written to a part file that is renamed over the old one.
 */
#include "platform/picture_cache.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

namespace {

constexpr quint32 file_mark = 0x76787031; // "vxp1"
constexpr qint32 largest_side = 8192;

QString picture_path(const QString &key)
{
    QString name = key;
    // Each character other than letters, digits and '-' becomes '_', so the keys "a/b" and "a b"
    // share one file.
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vexo/pictures/") + name
        + QStringLiteral(".pic");
}

// The program's executable, by size and time, stands for its build: another build may
// draw its pictures differently.
QString build_stamp()
{
    // Worked out once per run: the executable is looked up on the first call only.
    static const QString stamp = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        return QString::number(program.size()) + QLatin1Char('@') + QString::number(program.lastModified().toMSecsSinceEpoch());
    }();
    return stamp;
}

// Read defensively: anything but a whole picture of this build is no picture.
std::optional<QImage> read_picture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    // Reader and writer pin the same stream version, so the header's encoding does not follow the
    // library's default.
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0;
    QString stamp;
    qint32 width = 0, height = 0, format = 0;
    in >> mark >> stamp >> width >> height >> format;
    // The side limit keeps a damaged header from asking for a huge image before any pixel is read.
    if (in.status() != QDataStream::Ok || mark != file_mark || stamp != build_stamp() || width <= 0 || height <= 0
        || width > largest_side || height > largest_side
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    QImage image(width, height, static_cast<QImage::Format>(format));
    const qsizetype size = image.sizeInBytes();
    // The pixel data must fill the whole image and nothing may follow it, so a cut-short or
    // over-long file is refused.
    if (image.isNull() || in.readRawData(reinterpret_cast<char *>(image.bits()), static_cast<int>(size)) != size || !file.atEnd())
        return std::nullopt;
    return image;
}

// Replaced in one step, so that no run reads half a picture; a cache needs no disk sync.
void write_picture(const QString &path, const QPixmap &picture)
{
    QImage image = picture.toImage();
    // Only the two formats the reader accepts are stored; any other is converted first.
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QDir().mkpath(QFileInfo(path).path());
    // The part name carries the process id, so two runs drawing the same key never write the same
    // part file.
    const QString part = path + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << file_mark << build_stamp() << qint32(image.width()) << qint32(image.height()) << qint32(image.format());
    out.writeRawData(reinterpret_cast<const char *>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    file.close();
    // On any failure the part file is removed and an earlier picture file stays as it was.
    if (out.status() != QDataStream::Ok || file.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(part);
}

} // namespace

QPixmap drawn_picture(const QString &key, const std::function<QPixmap()> &draw)
{
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const QString path = picture_path(key);
    if (std::optional<QImage> kept = read_picture(path)) {
        picture = QPixmap::fromImage(std::move(*kept));
    } else {
        picture = draw();
        write_picture(path, picture);
    }
    // A picture read from disk enters the memory cache too, so later calls skip the disk while the
    // cache holds it.
    QPixmapCache::insert(key, picture);
    return picture;
}
