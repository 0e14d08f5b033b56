#include "progress/progress_charts.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace {
// The program's blue and red, as in the results screen's score bar.
const QColor navy(0x00, 0x00, 0xC0);
const QColor full_marks_red(0xFF, 0x00, 0x00);
const QColor practised_orange(0xE0, 0x80, 0x00);

// Distinct colours for the quiz kinds, in the order of all_quiz_kinds.
const QColor kind_colours[] = {QColor(0x1F, 0x4E, 0xB4), QColor(0x2E, 0x8B, 0x57), QColor(0x8B, 0x45, 0x13), QColor(0x6A, 0x3D, 0x9A),
                               QColor(0x00, 0x80, 0x80), QColor(0x33, 0x33, 0x33), QColor(0xD2, 0x69, 0x1E), QColor(0xC7, 0x15, 0x85),
                               QColor(0x55, 0x6B, 0x2F)};

QValueAxis *percent_axis(const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    axis->setTitleText(title);
    return axis;
}

QChart *new_chart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    return chart;
}

// Labels are drawn as rich text: a name from the file shows as written, never as markup.
QString shown_text(const QString &text)
{
    return text.toHtmlEscaped();
}
} // namespace

QChart *score_trend_chart(const QList<kind_trend> &trend)
{
    QChart *chart = new_chart(QStringLiteral("Your score over time"));
    QDateTime first, last;
    for (const kind_trend &series : trend)
        for (const trend_point &point : series.points) {
            if (!first.isValid() || point.when < first)
                first = point.when;
            if (!last.isValid() || point.when > last)
                last = point.when;
        }
    if (!first.isValid())
        first = last = QDateTime::currentDateTime();
    // A little room either side, so the first and last points are not cut in half.
    const qint64 span = first.msecsTo(last);
    const qint64 room = std::max<qint64>(span / 30, 60LL * 60 * 1000);
    const QDateTime from = first.addMSecs(-room), to = last.addMSecs(room);

    auto *time_axis = new QDateTimeAxis;
    time_axis->setRange(from, to);
    constexpr int ticks = 5;
    // Ticks a few days apart or less fall between midnights: they tell the hour too.
    const bool hours = from.msecsTo(to) / (ticks - 1) < 3 * 24LL * 60 * 60 * 1000;
    time_axis->setFormat(hours ? QStringLiteral("d MMM hh:mm") : QStringLiteral("d MMM yyyy"));
    time_axis->setTickCount(ticks);
    chart->addAxis(time_axis, Qt::AlignBottom);
    QValueAxis *score_axis = percent_axis(QStringLiteral("Score"));
    chart->addAxis(score_axis, Qt::AlignLeft);

    auto *full_marks = new QLineSeries;
    full_marks->setName(full_marks_series);
    full_marks->append(static_cast<qreal>(from.toMSecsSinceEpoch()), 100);
    full_marks->append(static_cast<qreal>(to.toMSecsSinceEpoch()), 100);
    full_marks->setPen(QPen(full_marks_red, 2, Qt::DashLine));
    chart->addSeries(full_marks);
    full_marks->attachAxis(time_axis);
    full_marks->attachAxis(score_axis);

    for (const kind_trend &series : trend) {
        auto *line = new QLineSeries;
        line->setName(kind_caption(series.kind));
        for (const trend_point &point : series.points)
            line->append(static_cast<qreal>(point.when.toMSecsSinceEpoch()), point.score);
        const auto kind_index = std::find(all_quiz_kinds.begin(), all_quiz_kinds.end(), series.kind) - all_quiz_kinds.begin();
        line->setPen(QPen(kind_colours[kind_index], 2));
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(time_axis);
        line->attachAxis(score_axis);
    }
    // Beside the lines, one kind a row: a row of many kinds under them would cut the names short.
    // The dashed line needs no entry: the score axis names it.
    chart->legend()->setAlignment(Qt::AlignRight);
    for (QLegendMarker *marker : chart->legend()->markers(full_marks))
        marker->setVisible(false);
    return chart;
}

QString category_label(const category_standing &standing)
{
    return standing.name + QStringLiteral(": ") + QString::number(standing.percent) + QStringLiteral("% of ")
        + QString::number(standing.asked);
}

int category_chart_height(int categories)
{
    constexpr int row = 22, title_and_axis = 70;
    return categories * row + title_and_axis;
}

QChart *category_chart(const QList<category_standing> &standings, const QStringList &practised)
{
    QChart *chart = new_chart(QStringLiteral("Right answers per category, last %1 quizzes that asked it").arg(standing_window));
    auto *bars = new QBarSet(QStringLiteral("Right"));
    bars->setColor(navy);
    bars->setSelectedColor(practised_orange);
    QStringList labels;
    // A horizontal bar chart starts at the bottom: the weakest category goes in last, on top.
    for (auto standing = standings.crbegin(); standing != standings.crend(); ++standing) {
        bars->append(standing->percent);
        labels << shown_text(category_label(*standing));
        if (std::any_of(practised.begin(), practised.end(),
                        [&](const QString &name) { return name.trimmed().compare(standing->name, Qt::CaseInsensitive) == 0; }))
            bars->selectBar(static_cast<int>(labels.size() - 1));
    }
    auto *series = new QHorizontalBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    chart->addSeries(series);

    auto *names = new QBarCategoryAxis;
    names->append(labels);
    names->setTruncateLabels(false);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    QValueAxis *share = percent_axis(QString());
    chart->addAxis(share, Qt::AlignBottom);
    series->attachAxis(share);
    chart->legend()->hide();
    return chart;
}
