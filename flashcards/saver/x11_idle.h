#pragma once
// Idle time from the X server's screen-saver extension.
#include "flashcards/saver/idle_source.h"
#include <memory>

// None when there is no X display or it lacks the extension.
std::unique_ptr<idle_source> open_x11_idle_source();
