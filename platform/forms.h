#pragma once
// Windows of the program, loaded on first use and unloaded (destroyed) by name, as the
// program's windows are: a window's load runs when it is first referenced, its unload
// when it is unloaded by any route, the title-bar close button included.
#include <QMainWindow>
#include <QString>
#include <functional>

namespace forms {
void unload(const QString &name);
}

class form : public QMainWindow {
    Q_OBJECT
public:
    explicit form(const QString &name);
    const QString &form_name() const { return name_; }

    // Event procedures; each window overrides those it handles. The registry runs
    // load and unload.
    virtual void form_load() {}
    virtual void form_activate() {}
    virtual void form_unload() {}
    virtual void form_resize() {}

    // True once the registry has unloaded the window: it runs no more event procedures
    // while it waits for its deletion.
    bool is_unloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend void forms::unload(const QString &name);
    QString name_;
    bool unloaded_ = false;
};

namespace forms {
using factory = std::function<form *()>;
// Each folder's windows are registered by its register_..._windows() at start-up.
void register_form(const QString &name, factory make);
template <class T>
void register_form(const QString &name)
{
    register_form(name, [] { return static_cast<form *>(new T); });
}

// The loaded window, loading it (and running its load) first when needed.
form *get(const QString &name);
// Runs a public procedure (a slot without arguments) of the window, loading the window
// first when needed; raises "Object doesn't support this property or method" when the
// window has no such procedure.
void call(const QString &name, const char *procedure);
// The loaded window or nullptr; never loads.
form *find(const QString &name);
bool is_loaded(const QString &name);
// Runs the window's unload and destroys it. A window that is being loaded or unloaded
// at that moment is left alone.
void unload(const QString &name);
void show(const QString &name);
void hide(const QString &name);
// Shows the window modally: returns once it is hidden or unloaded.
void show_modal(const QString &name);
QStringList loaded_names();

// Called once no window of the program remains loaded.
void on_last_window_gone(std::function<void()> handler);
// Ends the program from a window, as the last window's going does: the handler above
// (the exit routine) runs, then the process ends.
[[noreturn]] void exit_program();
} // namespace forms
