/*
 * Turns a key written as in "Ctrl+Shift+F5" into the Qt key, modifiers and typed text that a key
 * event needs. The parts before the last '+' are modifiers, matched without regard to case. The
 * last part is a single character, a named key, or F1 to F24; anything else throws scenario_error.
 */
#include "tests/scenario/keys.h"
#include "tests/scenario/scenario_error.h"
#include <QHash>
#include <QStringList>

key_stroke parse_key(const QString &written)
{
    // Keys are lower case because the lookup lowercases the written name.
    static const QHash<QString, Qt::Key> named{
        {QStringLiteral("enter"), Qt::Key_Return},   {QStringLiteral("return"), Qt::Key_Return},
        {QStringLiteral("escape"), Qt::Key_Escape},  {QStringLiteral("esc"), Qt::Key_Escape},
        {QStringLiteral("tab"), Qt::Key_Tab},        {QStringLiteral("backspace"), Qt::Key_Backspace},
        {QStringLiteral("delete"), Qt::Key_Delete},  {QStringLiteral("del"), Qt::Key_Delete},
        {QStringLiteral("insert"), Qt::Key_Insert},  {QStringLiteral("space"), Qt::Key_Space},
        {QStringLiteral("up"), Qt::Key_Up},          {QStringLiteral("down"), Qt::Key_Down},
        {QStringLiteral("left"), Qt::Key_Left},      {QStringLiteral("right"), Qt::Key_Right},
        {QStringLiteral("home"), Qt::Key_Home},      {QStringLiteral("end"), Qt::Key_End},
        {QStringLiteral("pageup"), Qt::Key_PageUp},  {QStringLiteral("pagedown"), Qt::Key_PageDown}};
    key_stroke stroke;
    QStringList parts = written.split(QLatin1Char('+'));
    // For "Ctrl++" the split gives "Ctrl", "", "", so the last part is empty and the empty part
    // before it is dropped too, leaving name "+". A lone "+" gives "", "" and ends with no
    // modifiers.
    QString name = parts.takeLast();
    if (name.isEmpty() && !parts.isEmpty()) { // "Ctrl++"
        parts.removeLast();
        name = QStringLiteral("+");
    }
    for (const QString &part : parts) {
        const QString m = part.toLower();
        if (m == QLatin1String("alt"))
            stroke.modifiers |= Qt::AltModifier;
        else if (m == QLatin1String("ctrl") || m == QLatin1String("control"))
            stroke.modifiers |= Qt::ControlModifier;
        else if (m == QLatin1String("shift"))
            stroke.modifiers |= Qt::ShiftModifier;
        else
            throw scenario_error{QStringLiteral("unknown modifier %1 in key %2").arg(part, written)};
    }
    if (name.size() == 1) {
        const QChar c = name[0];
        // Qt's codes for letters equal their capital Unicode values, so "a" and "A" both give
        // Key_A.
        stroke.key = static_cast<Qt::Key>(c.toUpper().unicode());
        // "Alt+A" is the access key whatever the case; a capital typed alone is Shift and the letter.
        if (stroke.modifiers & (Qt::AltModifier | Qt::ControlModifier))
            return stroke;
        // The typed text is the character as written, so "a" types a lowercase letter.
        stroke.text = name;
        // Shift is added only for capital letters; "!" is sent without Shift.
        if (c.isUpper())
            stroke.modifiers |= Qt::ShiftModifier;
        return stroke;
    }
    const QString lower = name.toLower();
    if (named.contains(lower)) {
        stroke.key = named.value(lower);
        // Only Return, Escape, Tab and Space type text; the other named keys leave it empty.
        if (stroke.key == Qt::Key_Return)
            stroke.text = QStringLiteral("\r");
        else if (stroke.key == Qt::Key_Escape)
            stroke.text = QStringLiteral("\x1b");
        else if (stroke.key == Qt::Key_Tab)
            stroke.text = QStringLiteral("\t");
        else if (stroke.key == Qt::Key_Space)
            stroke.text = QStringLiteral(" ");
        return stroke;
    }
    // "f" alone was already taken as a character; "f0" or "f25" falls through to unknown key.
    if (lower.size() >= 2 && lower[0] == QLatin1Char('f')) {
        bool ok = false;
        const int n = lower.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 24) {
            // Qt numbers F1 to F24 consecutively, so F5 is Key_F1 + 4.
            stroke.key = static_cast<Qt::Key>(Qt::Key_F1 + n - 1);
            return stroke;
        }
    }
    throw scenario_error{QStringLiteral("unknown key %1").arg(written)};
}

