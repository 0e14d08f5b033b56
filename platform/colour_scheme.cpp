/*
 * Decides light or dark once, and applies the result to the application palette. A fixed scheme
 * set by tests wins. Otherwise the first call asks the desktop portal over the session bus, falls
 * back to the lightness of the starting palette's window colour, and caches the answer until
 * use_colour_scheme clears it. follow_colour_scheme records the palette the program started with
 * on its first call, so later calls can go back to it after a dark palette was applied.
 */
#include "platform/colour_scheme.h"
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>

namespace {

// Set by tests; while present it is the answer and the portal is not asked.
std::optional<colour_scheme> fixed_scheme;
// The cached answer from the desktop; use_colour_scheme clears it.
std::optional<colour_scheme> asked_scheme;
// The palette from before follow_colour_scheme first set one; the scheme falls back to it, so a
// dark palette set here is never taken for the desktop's own.
std::optional<QPalette> starting_palette;

// The portal's answer: 1 prefers dark, 2 prefers light, 0 (or no answer) says nothing.
int portal_colour_scheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 0;
    QDBusMessage read = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                       QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // A desktop without the portal must not hold up the start.
    const QDBusMessage reply = bus.call(read, QDBus::Block, 300);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    // Read wraps the value in a variant once more than the setting itself does.
    QVariant value = reply.arguments().constFirst();
    // Peels off at most three nested QDBusVariant layers. A value that is no unsigned number gives
    // 0, and any value over 3 is cut to 3, which choose_colour_scheme treats as saying nothing.
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok ? static_cast<int>(std::min<uint>(scheme, 3)) : 0;
}

bool is_dark(const QColor &colour)
{
    // QColor lightness runs from 0 to 255; the dark palette's window colour (0x2b, 0x2f, 0x35) has
    // lightness 48 and counts as dark.
    return colour.lightness() < 128;
}

QPalette dark_palette()
{
    QPalette p;
    const QColor window(0x2b, 0x2f, 0x35), base(0x1e, 0x22, 0x27), text(0xe3, 0xe7, 0xee), muted(0x7d, 0x85, 0x90);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x3a, 0x41));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x6b, 0x6b));
    p.setColor(QPalette::Light, QColor(0x4a, 0x50, 0x58));
    p.setColor(QPalette::Midlight, QColor(0x3d, 0x43, 0x4b));
    p.setColor(QPalette::Mid, QColor(0x25, 0x29, 0x2e));
    p.setColor(QPalette::Dark, QColor(0x18, 0x1b, 0x1f));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7f, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8c, 0xc4, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
    // Disabled text in the three text roles takes the muted grey, so disabled controls look greyed
    // out on the dark background.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

} // namespace

colour_scheme desktop_colour_scheme()
{
    if (fixed_scheme)
        return *fixed_scheme;
    if (!asked_scheme) {
        // Uses the starting palette once one is recorded, because the live palette may be the dark
        // one this code set.
        const QPalette palette = starting_palette ? *starting_palette : QApplication::palette();
        asked_scheme = choose_colour_scheme(portal_colour_scheme(), palette.color(QPalette::Window));
    }
    return *asked_scheme;
}

colour_scheme choose_colour_scheme(int portal_answer, const QColor &window_colour)
{
    if (portal_answer == 1)
        return colour_scheme::dark;
    if (portal_answer == 2)
        return colour_scheme::light;
    // A portal answer of 0 or 3 falls through to the palette: a window colour with lightness 48
    // gives dark.
    return is_dark(window_colour) ? colour_scheme::dark : colour_scheme::light;
}

void use_colour_scheme(std::optional<colour_scheme> fixed)
{
    fixed_scheme = fixed;
    // Clearing the cache makes the next desktop_colour_scheme ask the desktop again once the fixed
    // scheme is removed.
    asked_scheme.reset();
}

void follow_colour_scheme()
{
    if (!starting_palette)
        starting_palette = QApplication::palette();
    const bool dark = desktop_colour_scheme() == colour_scheme::dark;
    // A palette that is dark already is the desktop's own: it stays.
    if (dark && !is_dark(starting_palette->color(QPalette::Window)))
        QApplication::setPalette(dark_palette());
    else
        QApplication::setPalette(*starting_palette);
}

bool dark_palette_in_use()
{
    return is_dark(QApplication::palette().color(QPalette::Window));
}

QColor text_colour_on(const QColor &background)
{
    return is_dark(background) ? QColor(Qt::white) : QColor(Qt::black);
}
