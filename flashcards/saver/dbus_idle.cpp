#include "flashcards/saver/dbus_idle.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace {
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
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return std::nullopt;
        bool ok = false;
        const qulonglong value = answer.arguments().constFirst().toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        return static_cast<qint64>(value) * unit_ms_;
    }

private:
    QString service_, path_, interface_, method_;
    qint64 unit_ms_;
};

// A source counts only when it answers now.
std::unique_ptr<idle_source> answering(std::unique_ptr<idle_source> source)
{
    if (!QDBusConnection::sessionBus().isConnected() || !source->idle_ms())
        return nullptr;
    return source;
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
