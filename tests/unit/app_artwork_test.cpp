// The program's pictures: each drawn once a run, and told apart by caption, size and look.
#include "app/artwork.h"
#include <QSet>
#include <gtest/gtest.h>

TEST(app_artwork, each_picture_is_drawn_once_a_run)
{
    const QSize button(121, 49);
    // The same arguments twice must give the same cache key, meaning the cached picture rather
    // than a new drawing.
    EXPECT_EQ(welcome_background(QSize(750, 583)).cacheKey(), welcome_background(QSize(750, 583)).cacheKey());
    EXPECT_EQ(button_picture(QStringLiteral("Start"), button, true).cacheKey(),
              button_picture(QStringLiteral("Start"), button, true).cacheKey());
    // Each button entry differs from the unpressed Start one in a single argument: pressed look,
    // caption or size. The set collapses duplicates, so a size of six means every picture is
    // distinct.
    const QSet<qint64> pictures{button_picture(QStringLiteral("Start"), button, false).cacheKey(),
                                button_picture(QStringLiteral("Start"), button, true).cacheKey(),
                                button_picture(QStringLiteral("Exit"), button, false).cacheKey(),
                                button_picture(QStringLiteral("Start"), QSize(65, 25), false).cacheKey(),
                                welcome_background(QSize(750, 583)).cacheKey(),
                                welcome_background(QSize(600, 583)).cacheKey()};
    EXPECT_EQ(pictures.size(), 6);
}
