#include "platform/geometry.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace {
std::optional<QSize> test_screen;
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

QRect twips_geometry(const QWidget *widget)
{
    const QRect g = widget->geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

QSize screen_size()
{
    if (test_screen)
        return *test_screen;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->size();
    return {1280, 800};
}

void set_test_screen_size(QSize pixels)
{
    test_screen = pixels;
}

void use_real_screen_size()
{
    test_screen.reset();
}

void centre_window(QWidget *window, int dx, int dy)
{
    const QSize screen = screen_size();
    const int left = (twips(screen.width()) - twips(window->width())) / 2 - dx;
    const int top = (twips(screen.height()) - twips(window->height())) / 2 - dy;
    // The place of the window's own area, whose size is its width and height: moving a
    // window would place its frame there, and put the window off centre by the frame.
    window->setGeometry(QRect(QPoint(px(left), px(top)), window->size()));
}
