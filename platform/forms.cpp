/*
 * A registry keyed by window name holds each window's factory and a guarded pointer to it: get
 * creates and loads a window on first use, and unload runs its unload, stops its timers, hides it
 * and schedules its deletion. The loading and unloading flags keep unload from acting while either
 * of them runs. Once no window is loaded, the handler set by on_last_window_gone runs;
 * exit_program runs it too, then ends the process.
 */
#include "platform/forms.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <map>
#include "platform/errors.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace {
struct entry {
    forms::factory make;
    // QPointer clears itself when the window is destroyed.
    QPointer<form> window;
    bool loading = false;
    bool unloading = false;
};

std::map<QString, entry> &registry()
{
    static std::map<QString, entry> table;
    return table;
}

std::function<void()> &last_window_gone()
{
    static std::function<void()> handler;
    return handler;
}

// A window the program does not have cannot be referenced.
entry &entry_for(const QString &name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        raise_error(err_object_required);
    return it->second;
}
} // namespace

form::form(const QString &name) : name_(name)
{
    setObjectName(name);
    // Only unload's deleteLater deletes a window, never a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void form::closeEvent(QCloseEvent *event)
{
    // The close is refused; unload hides and deletes the window, and a window it leaves alone
    // stays open.
    event->ignore();
    if (!unloaded_)
        forms::unload(name_);
}

void form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!unloaded_ && !isMinimized())
        form_resize();
}

bool form::event(QEvent *event)
{
    if (unloaded_) {
        // Activations and queued calls that were already on their way when the window
        // was unloaded find nothing to run.
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::MetaCall)
            return true;
        return QMainWindow::event(event);
    }
    if (event->type() == QEvent::WindowActivate)
        form_activate();
    return QMainWindow::event(event);
}

void forms::register_form(const QString &name, factory make)
{
    registry()[name].make = std::move(make);
}

form *forms::get(const QString &name)
{
    entry &e = entry_for(name);
    if (e.window)
        return e.window;
    // Stored before form_load runs, so a load that refers to its own window by name gets this one.
    e.window = e.make();
    e.loading = true;
    try {
        e.window->form_load();
    } catch (...) {
        e.loading = false;
        throw;
    }
    e.loading = false;
    return e.window;
}

void forms::call(const QString &name, const char *procedure)
{
    // invokeMethod looks the procedure up by name and returns false when there is none.
    if (!QMetaObject::invokeMethod(get(name), procedure))
        raise_error(438, QStringLiteral("Object doesn't support this property or method"));
}

form *forms::find(const QString &name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second.window.data();
}

bool forms::is_loaded(const QString &name)
{
    return find(name) != nullptr;
}

void forms::unload(const QString &name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        return;
    entry &e = it->second;
    // An unload from inside form_load or form_unload returns at once.
    if (!e.window || e.loading || e.unloading)
        return;
    e.unloading = true;
    try {
        e.window->form_unload();
    } catch (...) {
        e.unloading = false;
        throw;
    }
    form *window = e.window;
    e.window = nullptr;
    e.unloading = false;
    // Set before the hide, so closeEvent, resizeEvent and event run no event procedure from here
    // on.
    window->unloaded_ = true;
    for (window_timer *timer : window->findChildren<window_timer *>())
        timer->set_enabled(false);
    window->hide();
    window->deleteLater();
    // The entry is already cleared, so this window no longer counts.
    if (loaded_names().isEmpty() && last_window_gone())
        last_window_gone()();
}

void forms::show(const QString &name)
{
    form *window = get(name);
    window->show();
    window->raise();
    window->activateWindow();
}

void forms::hide(const QString &name)
{
    if (form *window = find(name))
        window->hide();
}

void forms::show_modal(const QString &name)
{
    QPointer<form> window = get(name);
    if (!window)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    QEventLoop loop;
    struct watcher : QObject {
        QEventLoop *loop;
        explicit watcher(QEventLoop *l) : loop(l) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                loop->quit();
            return false;
        }
    } watch(&loop);
    // The loop ends on the window's Hide or on its destruction; unload hides it first.
    window->installEventFilter(&watch);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A window that is already hidden again would never end the loop.
    if (window->isVisible())
        loop.exec();
    // Null when the window was destroyed during the loop.
    if (window) {
        window->removeEventFilter(&watch);
        window->setWindowModality(Qt::NonModal);
    }
}

QStringList forms::loaded_names()
{
    QStringList names;
    for (const auto &[name, e] : registry())
        if (e.window)
            names << name;
    return names;
}

void forms::on_last_window_gone(std::function<void()> handler)
{
    last_window_gone() = std::move(handler);
}

void forms::exit_program()
{
    if (last_window_gone())
        last_window_gone()();
    end_process();
}
