/*
 * Orders idle sources best first: X11 leads only on a plain X session, and the two D-Bus sources
 * always follow.
 */
#include "flashcards/saver/idle_source.h"

std::vector<idle_kind> idle_source_order(bool x_display, bool wayland_session)
{
    std::vector<idle_kind> order;
    if (x_display && !wayland_session)
        order.push_back(idle_kind::x11_screen_saver);
    order.push_back(idle_kind::mutter_idle_monitor);
    order.push_back(idle_kind::freedesktop_screen_saver);
    return order;
}
