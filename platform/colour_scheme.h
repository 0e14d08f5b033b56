#pragma once
// The desktop's colour scheme, light or dark: the XDG desktop portal's
// org.freedesktop.appearance color-scheme where the desktop answers, else the lightness
// of the window palette. Asked once a run; tests say which scheme the desktop has.
#include <QPalette>
#include <optional>

enum class colour_scheme { light, dark };

colour_scheme desktop_colour_scheme();
// The scheme from the portal's answer (1 prefers dark, 2 prefers light, 0 or anything else
// says nothing) and, where it says nothing, from the window colour of the palette.
colour_scheme choose_colour_scheme(int portal_answer, const QColor &window_colour);
// Tests: the scheme the desktop is taken to have; nothing to ask the desktop again.
void use_colour_scheme(std::optional<colour_scheme> fixed);

// The windows follow the scheme: a dark application palette when it is dark, the one the
// program started with when it is light.
void follow_colour_scheme();
// Whether the application's palette is dark (its window colour).
bool dark_palette_in_use();
// Text that reads on a background colour: black on light, white on dark.
QColor text_colour_on(const QColor &background);
