#pragma once
// Idle time from the desktop's D-Bus services: GNOME's idle monitor, or the
// freedesktop.org screen-saver interface of other desktops; and the desktop's idle
// inhibitors.
#include "flashcards/saver/idle_source.h"
#include <memory>
#include <vector>

// None when the session bus or the service is not there.
std::unique_ptr<idle_source> open_mutter_idle_source();
std::unique_ptr<idle_source> open_freedesktop_idle_source();
// The inhibitors of GNOME and Plasma sessions that answer here.
std::vector<std::unique_ptr<idle_inhibitor>> open_desktop_inhibitors();
