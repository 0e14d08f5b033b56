#pragma once
// The zoom of the question and answer pages: stepped by the keys, remembered per student
// in a file of its own in the working folder, test ID + "." + cleaned name + ".view".
#include <QString>
#include <optional>
class QKeyEvent;

constexpr double normal_zoom = 1.0;

// The next step of the zoom ladder, 50% to 300%, up (direction 1) or down (-1); the end
// of the ladder stays where it is.
double zoom_step(double zoom, int direction);
// The zoom a key asks for: Ctrl+plus (or Ctrl+=) a step up, Ctrl+minus a step down, Ctrl+0
// back to 100%; nothing for any other key.
std::optional<double> zoom_for_key(const QKeyEvent &key, double zoom);

QString zoom_file_name(const QString &student_name);
// The student's zoom; 100% when the file is missing, unreadable, or holds no zoom of the
// ladder's range.
double read_page_zoom(const QString &student_name);
// Replaces the student's file; raises Path/File access error when it cannot.
void save_page_zoom(const QString &student_name, double zoom);
// The zoom a key asks for, remembered for the student (a file that cannot be written
// leaves the zoom to this run); nothing for any other key.
std::optional<double> take_zoom_key(const QKeyEvent &key, double zoom, const QString &student_name);
