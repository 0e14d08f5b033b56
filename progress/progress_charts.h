#pragma once
// The progress window's two charts, built from the summary: the score of every quiz over
// time, and each category's share right, weakest at the top.
#include "progress/progress_summary.h"
#include <QStringList>
class QChart;

// One line per quiz kind (its name the kind's caption), points at the quiz's end, and the
// dashed 100% line across the whole time axis.
QChart *score_trend_chart(const QList<kind_trend> &trend);
inline const QString full_marks_series = QStringLiteral("100%");

// One bar per category, its value the floored percentage right; the bars of the
// practised categories stand out. The categories' labels read "name: 40% of 15".
QChart *category_chart(const QList<category_standing> &standings, const QStringList &practised);
QString category_label(const category_standing &standing);
// The height in pixels the category chart needs to give each bar a readable row.
int category_chart_height(int categories);
