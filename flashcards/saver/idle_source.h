#pragma once
// Where the study saver learns how long the user's session has been idle.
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

enum class idle_kind { x11_screen_saver, mutter_idle_monitor, freedesktop_screen_saver };

// The sources worth trying, best first. An X display of its own has the X11 screen-saver
// extension; under a Wayland compositor the X display only sees X clients' input, so the
// desktop's own D-Bus services come first there.
std::vector<idle_kind> idle_source_order(bool x_display, bool wayland_session);
