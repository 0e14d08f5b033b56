// The drawn pictures' cache: each drawn once a build, read back from the disk by a later
// run, and drawn anew when what the disk holds is not a whole picture of this build.
#include "platform/picture_cache.h"
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each test points XDG_CACHE_HOME at its own temporary folder, so the disk cache starts empty.
// QPixmapCache is cleared on both sides, so after a clear only the disk copy can spare a drawing.
// TearDown puts the previous variable value back.
struct picture_cache : testing::Test {
    QTemporaryDir cache;
    QByteArray previous = qgetenv("XDG_CACHE_HOME");
    int drawn = 0;
    void SetUp() override
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        QPixmapCache::clear();
    }
    void TearDown() override
    {
        qputenv("XDG_CACHE_HOME", previous);
        QPixmapCache::clear();
    }
    // Draws a 30x20 picture of one colour, counting each drawing in drawn, and returns the
    // bottom-right pixel at (29,19). A picture read back with the wrong size or bytes would give
    // another colour there.
    QColor picture_colour()
    {
        const QPixmap picture = drawn_picture(QStringLiteral("test-30x20"), [this] {
            ++drawn;
            QPixmap p(30, 20);
            p.fill(QColor(10, 200, 30));
            return p;
        });
        return picture.toImage().pixelColor(29, 19);
    }
    // The file the disk cache is expected to hold for "test-30x20" under the temporary cache
    // folder.
    QString file() const { return cache.filePath(QStringLiteral("vexo/pictures/test-30x20.pic")); }
};
} // namespace

TEST_F(picture_cache, draws_once_a_build_and_reads_it_back_in_a_later_run)
{
    EXPECT_EQ(picture_colour(), QColor(10, 200, 30));
    EXPECT_EQ(picture_colour(), QColor(10, 200, 30));
    EXPECT_EQ(drawn, 1);
    ASSERT_TRUE(QFile::exists(file()));
    QPixmapCache::clear(); // what a later run finds
    EXPECT_EQ(picture_colour(), QColor(10, 200, 30));
    EXPECT_EQ(drawn, 1);
}

TEST_F(picture_cache, draws_again_what_the_disk_holds_damaged)
{
    picture_colour();
    QFile stored(file());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray whole = stored.readAll();
    stored.close();
    // The same picture as another build of the program keeps it.
    QByteArray other_build;
    {
        QDataStream out(&other_build, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        out << quint32(0x76787031) << QStringLiteral("another build") << qint32(30) << qint32(20) << qint32(image.format());
        out.writeRawData(reinterpret_cast<const char *>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    }
    // Each entry replaces the stored file's bytes with a kind of damage. The damages are another
    // build's picture, four bytes short, one byte too many, garbage of the same length, and
    // nothing at all.
    const std::pair<const char *, QByteArray> damages[] = {
        {"another build's", other_build},
        {"cut short", whole.left(whole.size() - 4)},
        {"a byte too many", whole + 'x'},
        {"another file", QByteArray(whole.size(), '\x7f')},
        {"empty", QByteArray()},
    };
    // The first drawing came at the first call, so expected starts at 1. Each damage must force
    // exactly one new drawing; after the first damage, for example, drawn goes from 1 to 2. The
    // second call after clearing memory must then leave drawn at 2, because it reads the newly
    // written file from disk.
    int expected = 1;
    for (const auto &[damage, bytes] : damages) {
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(bytes);
        stored.close();
        QPixmapCache::clear();
        EXPECT_EQ(picture_colour(), QColor(10, 200, 30)) << damage;
        EXPECT_EQ(drawn, ++expected) << damage;
        QPixmapCache::clear();
        picture_colour();
        EXPECT_EQ(drawn, expected) << damage << ": the picture drawn anew is kept whole";
    }
}
