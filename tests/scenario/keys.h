#pragma once
// Keys as a scenario writes them: "Enter", "Escape", "Alt+A", "a", "Ctrl+=", "F1" ...
#include <QString>
#include <Qt>

struct key_stroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text; // what the key types, empty for keys that type nothing
};

// Throws scenario_error for a key or modifier it does not know.
key_stroke parse_key(const QString &written);
