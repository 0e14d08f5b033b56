#pragma once
// Sizes and places in twips, as the windows are laid out: 15 twips make one pixel.
#include <QRect>
#include <QSize>
class QWidget;

constexpr int twips_per_pixel = 15;
constexpr int px(int twips) { return twips / twips_per_pixel; }
constexpr int twips(int pixels) { return pixels * twips_per_pixel; }

void place(QWidget *widget, int left, int top, int width, int height);
QRect twips_geometry(const QWidget *widget);

// The screen size in pixels; tests set it.
QSize screen_size();
void set_test_screen_size(QSize pixels);
void use_real_screen_size();

// Centres a top-level window on the screen, less the offsets (twips).
void centre_window(QWidget *window, int dx = 0, int dy = 0);
