#pragma once
// The setup screen, registered under its name, and a category quiz started from it.
#include <QStringList>

void register_setup_windows();

// A quiz over the named categories, started as the category chooser starts one: the
// setup screen (loaded for it when needed) leaves only these names to ask and starts.
void start_category_quiz_over(const QStringList &names);
