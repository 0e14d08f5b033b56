#pragma once
// Where the study saver learns how long the user's session has been idle, and whether
// something (a full-screen video, a presentation) has asked the desktop to stay awake.
#include <QtGlobal>
#include <optional>
#include <vector>

class idle_source {
public:
    virtual ~idle_source() = default;
    // Milliseconds since the session's last keyboard or mouse input; none when it cannot
    // be read at the moment.
    virtual std::optional<qint64> idle_ms() = 0;
};

class idle_inhibitor {
public:
    virtual ~idle_inhibitor() = default;
    // True while a program holds the session's idle inhibitor; none when it cannot be
    // read at the moment.
    virtual std::optional<bool> inhibited() = 0;
};

enum class idle_kind { x11_screen_saver, mutter_idle_monitor, freedesktop_screen_saver };

// The sources worth trying, best first. An X display of its own has the X11 screen-saver
// extension. Under a Wayland compositor only the desktop's D-Bus services count: the
// X display there is XWayland's, whose counter misses all input to Wayland programs and
// would show cards while the student types.
std::vector<idle_kind> idle_source_order(bool x_display, bool wayland_session);
