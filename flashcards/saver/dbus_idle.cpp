/*
 * Wraps desktop D-Bus methods as idle sources and idle inhibitors for the study saver. Each object
 * holds a fixed service, object path, interface and method, and every reading makes a fresh
 * blocking call on the session bus. An idle source scales the first reply argument by a unit into
 * milliseconds; an inhibitor sends a flags argument and accepts only a boolean back. The open
 * functions build one object for a known service and keep it only when the session bus is
 * connected and a first call already answers, so callers get null or a shorter list instead of a
 * silent service.
 */
#include "flashcards/saver/dbus_idle.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace {
// Bounds each blocking call, so a service that does not reply holds up a reading for at most two
// seconds.
constexpr int call_timeout_ms = 2000;

class dbus_idle_source : public idle_source {
public:
    dbus_idle_source(QString service, QString path, QString interface, QString method, qint64 unit_ms)
        : service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface)), method_(std::move(method)),
          unit_ms_(unit_ms)
    {
    }
    std::optional<qint64> idle_ms() override
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, method_);
        const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, call_timeout_ms);
        // An error reply, a timeout and a reply without arguments all give no reading, which the
        // caller treats as an unreadable idle time.
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return std::nullopt;
        bool ok = false;
        // The conversion accepts any argument QVariant can turn into an unsigned integer, so a
        // reply sent as uint32 or uint64 works alike.
        const qulonglong value = answer.arguments().constFirst().toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Freedesktop's reply of 30 seconds times unit 1000 gives 30000 ms; Mutter's milliseconds
        // pass through with unit 1.
        return static_cast<qint64>(value) * unit_ms_;
    }

private:
    QString service_, path_, interface_, method_;
    // Milliseconds per unit of the reply: 1 for Mutter, 1000 for the freedesktop screen saver.
    qint64 unit_ms_;
};

class dbus_inhibitor : public idle_inhibitor {
public:
    dbus_inhibitor(QString service, QString path, QString interface, QString method, uint flags)
        : service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface)), method_(std::move(method)), flags_(flags)
    {
    }
    std::optional<bool> inhibited() override
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, method_);
        // A uint is marshalled as a D-Bus uint32, the single argument the inhibitor methods are
        // called with.
        call << flags_;
        const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, call_timeout_ms);
        // Unlike the idle time, the answer must already be a boolean; anything else counts as
        // unreadable rather than being converted.
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()
            || answer.arguments().constFirst().typeId() != QMetaType::Bool)
            return std::nullopt;
        return answer.arguments().constFirst().toBool();
    }

private:
    QString service_, path_, interface_, method_;
    uint flags_;
};

// A source counts only when it answers now; so does an inhibitor.
std::unique_ptr<idle_source> answering(std::unique_ptr<idle_source> source)
{
    // Only a missing reading fails this probe: an idle time of zero still keeps the source, while
    // a service that refuses the method is dropped so the caller tries the next kind.
    if (!QDBusConnection::sessionBus().isConnected() || !source->idle_ms())
        return nullptr;
    return source;
}

std::unique_ptr<idle_inhibitor> answering(std::unique_ptr<idle_inhibitor> inhibitor)
{
    // Likewise only an absent answer drops the inhibitor; false is a valid reading and keeps it.
    if (!QDBusConnection::sessionBus().isConnected() || !inhibitor->inhibited())
        return nullptr;
    return inhibitor;
}
} // namespace

std::unique_ptr<idle_source> open_mutter_idle_source()
{
    // GetIdletime answers in milliseconds.
    return answering(std::make_unique<dbus_idle_source>(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                                        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), 1));
}

std::unique_ptr<idle_source> open_freedesktop_idle_source()
{
    // GetSessionIdleTime answers in seconds.
    return answering(std::make_unique<dbus_idle_source>(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                        QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                        QStringLiteral("org.freedesktop.ScreenSaver"),
                                                        QStringLiteral("GetSessionIdleTime"), 1000));
}

// Each desktop's inhibitor is probed on its own, so the list may hold none, one or both.
std::vector<std::unique_ptr<idle_inhibitor>> open_desktop_inhibitors()
{
    std::vector<std::unique_ptr<idle_inhibitor>> inhibitors;
    // GNOME: the session manager collects every idle inhibitor, those asked for through
    // org.freedesktop.ScreenSaver included; flag 8 is "idle".
    if (auto gnome = answering(std::make_unique<dbus_inhibitor>(QStringLiteral("org.gnome.SessionManager"),
                                                                QStringLiteral("/org/gnome/SessionManager"),
                                                                QStringLiteral("org.gnome.SessionManager"),
                                                                QStringLiteral("IsInhibited"), 8u)))
        inhibitors.push_back(std::move(gnome));
    // Plasma: the power manager's policy agent holds the screen inhibitions, to which the
    // org.freedesktop.ScreenSaver requests are forwarded; 4 is "change screen settings".
    if (auto plasma = answering(std::make_unique<dbus_inhibitor>(QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                                 QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
                                                                 QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
                                                                 QStringLiteral("HasInhibition"), 4u)))
        inhibitors.push_back(std::move(plasma));
    // An empty list means nothing is ever counted as inhibiting idleness.
    return inhibitors;
}
