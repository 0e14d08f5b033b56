#pragma once
// Idle time from the desktop's D-Bus services: GNOME's idle monitor, or the
// freedesktop.org screen-saver interface of other desktops.
#include "flashcards/saver/idle_source.h"
#include <memory>

// None when the session bus or the service is not there.
std::unique_ptr<idle_source> open_mutter_idle_source();
std::unique_ptr<idle_source> open_freedesktop_idle_source();
