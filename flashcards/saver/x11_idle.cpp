/*
 * Reports how long the X user has been idle, through the screen-saver extension.
 * open_x11_idle_source opens the default display and checks for the extension, closing the display
 * and returning null if either step fails. The source then owns the display and an info block, and
 * frees both when destroyed.
 */
#include "flashcards/saver/x11_idle.h"
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {
class x11_idle_source : public idle_source {
public:
    explicit x11_idle_source(Display *display) : display_(display), info_(XScreenSaverAllocInfo()) {}
    ~x11_idle_source() override
    {
        if (info_)
            XFree(info_);
        XCloseDisplay(display_);
    }
    std::optional<qint64> idle_ms() override
    {
        // Without an info block, or when the query fails, there is no reading rather than a stale
        // one.
        if (!info_ || !XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), info_))
            return std::nullopt;
        return static_cast<qint64>(info_->idle);
    }

private:
    Display *display_;
    XScreenSaverInfo *info_;
};
} // namespace

std::unique_ptr<idle_source> open_x11_idle_source()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int event_base = 0, error_base = 0;
    if (!XScreenSaverQueryExtension(display, &event_base, &error_base)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<x11_idle_source>(display);
}
