#pragma once
// Windows and controls found by the names the program gives them, and their properties
// read the way the program's description names them.
#include <QString>
class QObject;
class QWidget;
class form;
class html_view;

// A loaded window; unknown and unloaded windows are scenario errors.
form *loaded_window(const QString &name);
// True when the name is a window of the program (loaded or not); unknown names are errors.
bool window_loaded(const QString &name);

struct control_ref {
    form *window = nullptr;
    QObject *object = nullptr; // a widget or a menu item (QAction)
    QString name;              // "W.C" as written
};
// "W.C" or "W.C(I)": the control of a loaded window.
control_ref find_control(const QString &dotted);
// The browser control of a loaded window.
html_view *page_of(const QString &window_name);

// Throws unless a user could reach the control now: shown, and not behind a modal window.
void require_reachable(const control_ref &control);
void require_reachable(form *window);
// The window's own enabled flag as a user meets it: a disabled control ignores input.
bool accepts_input(const control_ref &control);

QString control_property(const control_ref &control, const QString &property);
// The control that has the keyboard focus as "W.C" (the browser when the focus is inside
// its page); empty when none has it.
QString focused_control();
QString window_property(form *window, const QString &property);
// "loaded" / "unloaded" / "visible" / "hidden" as `expect W OP STATE` reads them.
bool window_in_state(const QString &name, const QString &state);
QString window_state(const QString &name);

// Unloads every loaded window, as the end of the process would, ignoring what the
// windows' unload events raise.
void unload_all_windows();
