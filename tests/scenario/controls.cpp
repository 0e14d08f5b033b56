/*
 * Resolves the window and control names used by scenario scripts and reads their state as text. A
 * window name must be in a fixed list or belong to a loaded form; find_control splits
 * WINDOW.CONTROL at the first dot and looks up a descendant by object name, using a menu's own
 * entry in place of the menu. require_reachable and accepts_input are the checks that commands run
 * before acting. control_property, window_property, window_state and focused_control turn widget
 * state into the strings scripts compare, with flags as "1" or "0" and colours as &H00BBGGRR&.
 * unload_all_windows unloads every loaded form over several rounds.
 */
#include "tests/scenario/controls.h"
#include "tests/scenario/scenario_error.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <algorithm>

namespace {
// The program's windows; a loaded window of another name is accepted too.
const QStringList &window_names()
{
    // Listed names are valid even while unloaded, so window_loaded answers false for them instead
    // of throwing.
    static const QStringList names{
        QStringLiteral("Welcome"),  QStringLiteral("loading"),  QStringLiteral("About1"),
        QStringLiteral("pick_a_quiz"), QStringLiteral("quest3"), QStringLiteral("theanswer"),
        QStringLiteral("finalscore"), QStringLiteral("sec_form"), QStringLiteral("Exhibit"),
        QStringLiteral("Diagram"), QStringLiteral("progress"), QStringLiteral("manpage")};
    return names;
}

void require_known(const QString &name)
{
    // A misspelt window name fails as unknown rather than as not loaded.
    if (!window_names().contains(name) && !forms::find(name))
        throw scenario_error{QStringLiteral("unknown window %1").arg(name)};
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// &H00BBGGRR&, the runtime's way of writing a colour.
QString colour_text(const QColor &c)
{
    // Blue comes first: red 255, green 128, blue 0 gives "&H000080FF&"; toUpper makes the hex
    // digits capitals.
    return QStringLiteral("&H00%1%2%3&")
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString point_size(const QFont &font)
{
    // Up to six significant digits, so 12.0 prints "12" and 8.25 prints "8.25"; a pixel-sized font
    // reports -1.
    return QString::number(font.pointSizeF(), 'g', 6);
}

// A menu found by name stands for its entry in the menu above it.
QObject *as_control(QObject *object)
{
    // Visibility, enabled state and clicks then use the entry that opens the menu.
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->menuAction();
    return object;
}

// Shown, or hidden only because it sits on a tab that is not in front: a tab's controls
// keep their own visibility, as the program's tabbed windows expect.
bool shown_in_window(const QWidget *widget)
{
    // Checks the widget and its ancestors up to, but not including, the window; a hidden page of a
    // QStackedWidget is passed over. The window itself is left to require_reachable.
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

[[noreturn]] void no_property(const control_ref &c, const QString &property)
{
    // Being [[noreturn]] lets callers end a branch with it and need no return value.
    throw scenario_error{QStringLiteral("%1 (%2) has no property %3").arg(c.name, QString::fromLatin1(c.object->metaObject()->className()), property)};
}

QString list_item(const control_ref &c, int index)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(c.object); view && view->model()) {
        // An out-of-range or negative row yields an invalid index, reported as a missing entry.
        const QModelIndex i = view->model()->index(index, 0, view->rootIndex());
        if (!i.isValid())
            throw scenario_error{QStringLiteral("%1 has no entry %2").arg(c.name).arg(index)};
        return i.data(Qt::DisplayRole).toString();
    }
    if (auto *box = qobject_cast<QComboBox *>(c.object)) {
        if (index < 0 || index >= box->count())
            throw scenario_error{QStringLiteral("%1 has no entry %2").arg(c.name).arg(index)};
        return box->itemText(index);
    }
    // Controls that are neither lists nor combo boxes have no items.
    no_property(c, QStringLiteral("item"));
}
} // namespace

bool window_loaded(const QString &name)
{
    require_known(name);
    return forms::find(name) != nullptr;
}

form *loaded_window(const QString &name)
{
    require_known(name);
    form *window = forms::find(name);
    if (!window)
        throw scenario_error{QStringLiteral("window %1 is not loaded").arg(name)};
    return window;
}

control_ref find_control(const QString &dotted)
{
    const qsizetype dot = dotted.indexOf(QLatin1Char('.'));
    // A missing dot (-1), a leading dot or a trailing dot is rejected; only the first dot splits,
    // so "main.a.b" names control "a.b" in window "main".
    if (dot <= 0 || dot == dotted.size() - 1)
        throw scenario_error{QStringLiteral("%1 does not name a control as WINDOW.CONTROL").arg(dotted)};
    control_ref c;
    c.name = dotted;
    c.window = loaded_window(dotted.left(dot));
    const QString control_name = dotted.mid(dot + 1);
    // findChild searches all descendants by object name, not only direct children.
    QObject *found = c.window->findChild<QObject *>(control_name);
    if (!found)
        throw scenario_error{QStringLiteral("window %1 has no control %2").arg(c.window->form_name(), control_name)};
    c.object = as_control(found);
    return c;
}

html_view *page_of(const QString &window_name)
{
    form *window = loaded_window(window_name);
    // The first browser control found in the window is used.
    auto *view = window->findChild<html_view *>();
    if (!view)
        throw scenario_error{QStringLiteral("window %1 has no browser control").arg(window_name)};
    return view;
}

void require_reachable(form *window)
{
    if (!window->isVisible())
        throw scenario_error{QStringLiteral("window %1 is not visible").arg(window->form_name())};
    // A control in the modal window itself passes; any other window is blocked while a modal one
    // is active.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        throw scenario_error{QStringLiteral("window %1 is behind the modal window %2").arg(window->form_name(), modal->objectName())};
}

void require_reachable(const control_ref &c)
{
    require_reachable(c.window);
    // Widgets use shown_in_window, actions their own visible flag; other objects are checked only
    // through their window.
    if (auto *widget = qobject_cast<QWidget *>(c.object); widget && !shown_in_window(widget))
        throw scenario_error{QStringLiteral("%1 is not visible").arg(c.name)};
    if (auto *action = qobject_cast<QAction *>(c.object); action && !action->isVisible())
        throw scenario_error{QStringLiteral("%1 is not visible").arg(c.name)};
}

bool accepts_input(const control_ref &c)
{
    // isEnabled is false when any ancestor is disabled; objects that are neither widget nor action
    // count as enabled.
    if (auto *widget = qobject_cast<QWidget *>(c.object))
        return widget->isEnabled();
    if (auto *action = qobject_cast<QAction *>(c.object))
        return action->isEnabled();
    return true;
}

// Each property name tries the known control classes in order, then for caption and text a dynamic
// property of that name; anything else throws through no_property.
QString control_property(const control_ref &c, const QString &property)
{
    QObject *o = c.object;
    auto *widget = qobject_cast<QWidget *>(o);
    auto *action = qobject_cast<QAction *>(o);

    if (property == QLatin1String("caption")) {
        if (action)
            return action->text();
        if (auto *button = qobject_cast<QAbstractButton *>(o))
            return button->text();
        if (auto *label = qobject_cast<QLabel *>(o))
            return label->text();
        if (auto *frame = qobject_cast<QGroupBox *>(o))
            return frame->title();
        if (const QVariant v = o->property("caption"); v.isValid())
            return v.toString();
        no_property(c, property);
    }
    if (property == QLatin1String("text")) {
        if (auto *edit = qobject_cast<QLineEdit *>(o))
            return edit->text();
        if (auto *edit = qobject_cast<QTextEdit *>(o))
            return edit->toPlainText();
        if (auto *edit = qobject_cast<QPlainTextEdit *>(o))
            return edit->toPlainText();
        if (auto *box = qobject_cast<QComboBox *>(o))
            return box->currentText();
        if (const QVariant v = o->property("text"); v.isValid())
            return v.toString();
        no_property(c, property);
    }
    if (property == QLatin1String("visible")) {
        if (action)
            return flag(action->isVisible());
        // isHidden is the control's own flag, so a control in a hidden window still reads "1".
        if (widget)
            return flag(!widget->isHidden());
        no_property(c, property);
    }
    if (property == QLatin1String("enabled")) {
        if (action)
            return flag(action->isEnabled());
        if (widget) // the control's own flag, whatever its container says
            return flag(!widget->testAttribute(Qt::WA_ForceDisabled));
        no_property(c, property);
    }
    if (property == QLatin1String("checked")) {
        if (action)
            return flag(action->isChecked());
        if (auto *button = qobject_cast<QAbstractButton *>(o))
            return flag(button->isChecked());
        no_property(c, property);
    }
    if (property == QLatin1String("value")) {
        if (auto *slider = qobject_cast<QAbstractSlider *>(o))
            return QString::number(slider->value());
        if (auto *spin = qobject_cast<QSpinBox *>(o))
            return QString::number(spin->value());
        if (auto *bar = qobject_cast<QProgressBar *>(o))
            return QString::number(bar->value());
        no_property(c, property);
    }
    if (property == QLatin1String("count")) {
        if (auto *view = qobject_cast<QAbstractItemView *>(o); view && view->model())
            return QString::number(view->model()->rowCount(view->rootIndex()));
        if (auto *box = qobject_cast<QComboBox *>(o))
            return QString::number(box->count());
        no_property(c, property);
    }
    // The pattern admits negative numbers, so "item(-1)" reports a missing entry rather than an
    // unknown property.
    static const QRegularExpression item_pattern(QStringLiteral("^item\\((-?\\d+)\\)$"));
    if (const auto m = item_pattern.match(property); m.hasMatch())
        return list_item(c, m.captured(1).toInt());
    if (property == QLatin1String("selected")) {
        if (auto *view = qobject_cast<QAbstractItemView *>(o); view && view->selectionModel()) {
            QList<int> rows;
            // selectedIndexes lists each selected cell, so a row repeats once per column; rows are
            // made unique and sorted, giving for example "0 3", or an empty string when nothing is
            // selected.
            for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
                if (!rows.contains(i.row()))
                    rows << i.row();
            std::sort(rows.begin(), rows.end());
            QStringList words;
            for (int row : rows)
                words << QString::number(row);
            return words.join(QLatin1Char(' '));
        }
        if (auto *box = qobject_cast<QComboBox *>(o))
            return box->currentIndex() < 0 ? QString() : QString::number(box->currentIndex());
        no_property(c, property);
    }
    if (property == QLatin1String("left") || property == QLatin1String("top") || property == QLatin1String("width")
        || property == QLatin1String("height")) {
        if (!widget)
            no_property(c, property);
        // The values come from twips_geometry, not from the widget's own geometry.
        const QRect g = twips_geometry(widget);
        const int value = property == QLatin1String("left") ? g.x()
            : property == QLatin1String("top")              ? g.y()
            : property == QLatin1String("width")            ? g.width()
                                                            : g.height();
        return QString::number(value);
    }
    if (property == QLatin1String("fontsize") || property == QLatin1String("fontname")) {
        QFont font;
        if (action)
            font = action->font();
        else if (widget)
            font = widget->font();
        else
            no_property(c, property);
        return property == QLatin1String("fontsize") ? point_size(font) : font.family();
    }
    if (property == QLatin1String("forecolor") || property == QLatin1String("backcolor")) {
        if (!widget)
            no_property(c, property);
        // The colour is read from the palette for the widget's own foreground or background role.
        const QPalette::ColorRole role = property == QLatin1String("forecolor") ? widget->foregroundRole() : widget->backgroundRole();
        return colour_text(widget->palette().color(role));
    }
    throw scenario_error{QStringLiteral("unknown property %1").arg(property)};
}

QString focused_control()
{
    QWidget *focus = QApplication::focusWidget();
    // With nothing focused the result is empty; focus in a window that is not a form gives that
    // widget's class name.
    if (!focus)
        return {};
    auto *window = qobject_cast<form *>(focus->window());
    if (!window)
        return QString::fromLatin1(focus->metaObject()->className());
    // Inside a page the focus is on the browser's own input widget; parts of a control
    // (the text box of a combo box) stand for the control.
    QWidget *control = nullptr;
    // Walks from the focused widget towards its window; a browser control met on the way wins at
    // once, otherwise the innermost named widget is used.
    for (QWidget *w = focus; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<html_view *>(w)) {
            control = w;
            break;
        }
        // The name must find this same widget in the window, so a widget whose name belongs first
        // to another control does not count.
        if (!control && !w->objectName().isEmpty() && window->findChild<QWidget *>(w->objectName()) == w)
            control = w;
    }
    return control ? window->form_name() + QLatin1Char('.') + control->objectName() : window->form_name();
}

QString window_property(form *window, const QString &property)
{
    if (property == QLatin1String("caption"))
        return window->windowTitle();
    // Caption is handled first; every other property reads the geometry from twips_geometry.
    const QRect g = twips_geometry(window);
    if (property == QLatin1String("left"))
        return QString::number(g.x());
    if (property == QLatin1String("top"))
        return QString::number(g.y());
    if (property == QLatin1String("width"))
        return QString::number(g.width());
    if (property == QLatin1String("height"))
        return QString::number(g.height());
    throw scenario_error{QStringLiteral("unknown window property %1").arg(property)};
}

QString window_state(const QString &name)
{
    // Unknown window names throw here through window_loaded.
    if (!window_loaded(name))
        return QStringLiteral("unloaded");
    return forms::find(name)->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden");
}

bool window_in_state(const QString &name, const QString &state)
{
    const QString actual = window_state(name);
    // loaded covers both visible and hidden.
    if (state == QLatin1String("loaded"))
        return actual != QLatin1String("unloaded");
    if (state == QLatin1String("unloaded") || state == QLatin1String("visible") || state == QLatin1String("hidden"))
        return actual == state;
    throw scenario_error{QStringLiteral("unknown window state %1 (loaded, unloaded, visible, hidden)").arg(state)};
}

void unload_all_windows()
{
    // An unload may load another window; a few rounds catch those.
    for (int round = 0; round < 5; ++round) {
        // Names are re-read each round, so windows loaded by an unload are unloaded in the next;
        // any still loaded after five rounds stay loaded.
        const QStringList names = forms::loaded_names();
        if (names.isEmpty())
            return;
        for (const QString &name : names) {
            try {
                // program_ended and app_error are swallowed so that one failing unload does not
                // stop the rest.
                forms::unload(name);
            } catch (const program_ended &) {
            } catch (const app_error &) {
            }
        }
    }
}
