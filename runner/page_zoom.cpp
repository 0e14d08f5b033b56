/*
 * Turns Ctrl key presses into zoom factors on a fixed ladder and remembers the chosen factor per
 * student in a small text file. take_zoom_key ties the pieces together: zoom_for_key picks the new
 * factor through zoom_step, and save_page_zoom writes it as one "zoom=" line. read_page_zoom
 * parses that line back and falls back to normal_zoom whenever the file or its value cannot be
 * used.
 */
#include "runner/page_zoom.h"
#include "quiz/selection.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include <QKeyEvent>
#include <array>
#include <cmath>

namespace {

// The steps must stay in ascending order. zoom_step walks them in both directions, and
// read_page_zoom takes its accepted range from front() and back().
constexpr std::array<double, 13> ladder{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// Slack for factors that are not exactly a step. A factor of 1.249 counts as 1.25, so stepping up
// from it gives 1.5 rather than 1.25 again.
constexpr double tolerance = 0.005;
const QString zoom_key = QStringLiteral("zoom=");

} // namespace

double zoom_step(double zoom, int direction)
{
    // Going up returns the first step clearly above the factor, so 1.0 gives 1.1. A factor at or
    // above 3.0 stays at the top.
    if (direction > 0) {
        for (double step : ladder)
            if (step > zoom + tolerance)
                return step;
        return ladder.back();
    }
    // Going down walks the ladder from the top, so 1.0 gives 0.9. A factor at or below 0.5 stays
    // at 0.5.
    for (auto it = ladder.rbegin(); it != ladder.rend(); ++it)
        if (*it < zoom - tolerance)
            return *it;
    return ladder.front();
}

std::optional<double> zoom_for_key(const QKeyEvent &key, double zoom)
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Ctrl is required, and Alt or Meta rules the key out. Shift is not checked, so a shifted key
    // that reports Key_Plus still zooms.
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return zoom_step(zoom, 1);
    case Qt::Key_Minus:
        return zoom_step(zoom, -1);
    case Qt::Key_0:
        return normal_zoom;
    default:
        return std::nullopt;
    }
}

QString zoom_file_name(const QString &student_name)
{
    return test_descriptor.test_id + QLatin1Char('.') + cleaned_student_name(student_name) + QStringLiteral(".view");
}

double read_page_zoom(const QString &student_name)
{
    QString text;
    try {
        // Only the first 4096 bytes are read. Any app_error from the read means 100%.
        text = QString::fromUtf8(read_file_start(zoom_file_name(student_name), 4096));
    } catch (const app_error &) {
        return normal_zoom;
    }
    // The first line that starts with "zoom=" decides. A bad value on that line gives 100% without
    // looking at later lines.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.startsWith(zoom_key))
            continue;
        bool ok = false;
        const double zoom = line.mid(zoom_key.size()).toDouble(&ok);
        // Any finite factor within the ladder's range is accepted, not only the exact steps. For
        // example, "zoom=1.3" returns 1.3.
        if (ok && std::isfinite(zoom) && zoom >= ladder.front() - tolerance && zoom <= ladder.back() + tolerance)
            return zoom;
        return normal_zoom;
    }
    return normal_zoom;
}

void save_page_zoom(const QString &student_name, double zoom)
{
    // Written with four significant digits, so 0.67 is stored as "zoom=0.67".
    write_text_file(zoom_file_name(student_name), zoom_key + QString::number(zoom, 'g', 4) + QStringLiteral("\r\n"));
}

std::optional<double> take_zoom_key(const QKeyEvent &key, double zoom, const QString &student_name)
{
    const std::optional<double> chosen = zoom_for_key(key, zoom);
    if (chosen)
        step(silent, [&] { save_page_zoom(student_name, *chosen); });
    return chosen;
}
