/*
 * Builds and runs the progress window: a head of title, five figures and a notice, a guide shown
 * when there is no quiz, the score trend and category charts, and a command row. show_progress
 * reads the student's file and passes it to show_read, which fills every widget from the summary
 * functions and keeps the practised categories in practised_ for the chart highlight and for
 * practise_weakest. The export commands render fra_head and the charts through export_png or
 * export_pdf. The practise command starts a category quiz and unloads this window only when the
 * question window has loaded; Escape and Close both unload it.
 */
#include "progress/progress_window.h"
#include "progress/chart_export.h"
#include "progress/progress_charts.h"
#include "progress/progress_summary.h"
#include "setup/windows.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
QLabel *make_text(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a student or category name holding markup characters shows exactly as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *make_command(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The spoken name drops the mnemonic ampersand and the trailing dots: "Export as P&NG..." is
    // read as "Export as PNG".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    button->setAutoDefault(true);
    return button;
}

// One figure: its caption above its value, in a box of its own.
QLabel *make_figure(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption)
{
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    QLabel *title = make_text(box, name + QStringLiteral("_caption"), caption);
    QLabel *value = make_text(box, name);
    QFont font = value->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    value->setFont(font);
    // The caption is stored on the value label itself, so set_figure can build the spoken name
    // from that one label.
    value->setProperty("figure_caption", caption);
    layout->addWidget(title);
    layout->addWidget(value);
    row->addWidget(box);
    return value;
}

void set_figure(QLabel *figure, const QString &value)
{
    figure->setText(value);
    // E.g. "Best score: 80%", so a screen reader gives the caption together with the value.
    figure->setAccessibleName(figure->property("figure_caption").toString() + QStringLiteral(": ") + value);
}

QChartView *make_chart_view(QWidget *parent, const QString &name, const QString &accessible_name)
{
    auto *view = new QChartView(parent);
    view->setObjectName(name);
    view->setAccessibleName(accessible_name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumWidth(320);
    return view;
}

// A chart view keeps, and never deletes, the chart it shows: the one replaced goes here.
void show_chart(QChartView *view, QChart *chart)
{
    QChart *previous = view->chart();
    // The new chart is set before the old one is deleted, so the view never shows a chart already
    // freed.
    view->setChart(chart);
    delete previous;
}

// "A", "A and B", "A, B and C".
QString spoken_list(const QStringList &names)
{
    // No name gives an empty string, and one name gives that name alone.
    if (names.size() < 2)
        return names.join(QString());
    // E.g. three names: "A, B" from the first two, then " and C".
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

QString student_shown(const QString &name)
{
    // The same cleaning and trimming as progress_file_name, so the name shown is the one the file
    // is named after.
    return trim(cleaned_student_name(name));
}
} // namespace

progress_window::progress_window() : form(window_names::progress)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // While it is open the quiz it may start is the only one: the screens behind it wait.
    setWindowModality(Qt::ApplicationModal);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    auto *outer = new QVBoxLayout(canvas);

    // The title, the figures and any notice: the head of the window and of an export.
    fra_head = new QWidget(canvas);
    fra_head->setObjectName(QStringLiteral("fra_head"));
    auto *head = new QVBoxLayout(fra_head);
    head->setContentsMargins(0, 0, 0, 0);
    lbl_title = make_text(fra_head, QStringLiteral("lbl_title"));
    QFont title_font = lbl_title->font();
    title_font.setPointSizeF(title_font.pointSizeF() * 1.3);
    title_font.setBold(true);
    lbl_title->setFont(title_font);
    head->addWidget(lbl_title);

    auto *figures = new QHBoxLayout;
    lbl_quizzes_taken = make_figure(fra_head, figures, QStringLiteral("lbl_quizzes_taken"), QStringLiteral("Quizzes taken"));
    lbl_questions_answered = make_figure(fra_head, figures, QStringLiteral("lbl_questions_answered"), QStringLiteral("Questions answered"));
    lbl_best_score = make_figure(fra_head, figures, QStringLiteral("lbl_best_score"), QStringLiteral("Best score"));
    lbl_last_score = make_figure(fra_head, figures, QStringLiteral("lbl_last_score"), QStringLiteral("Last score"));
    lbl_never_asked = make_figure(fra_head, figures, QStringLiteral("lbl_never_asked"), QStringLiteral("Never asked yet"));
    head->addLayout(figures);
    lbl_notice = make_text(fra_head, QStringLiteral("lbl_notice"));
    lbl_notice->setWordWrap(true);
    lbl_notice->setStyleSheet(QStringLiteral("color: #A00000;"));
    head->addWidget(lbl_notice);
    outer->addWidget(fra_head);

    lbl_no_quiz = make_text(canvas, QStringLiteral("lbl_no_quiz"));
    lbl_no_quiz->setWordWrap(true);
    lbl_no_quiz->setAlignment(Qt::AlignCenter);
    QFont guide_font = lbl_no_quiz->font();
    guide_font.setPointSizeF(guide_font.pointSizeF() * 1.2);
    lbl_no_quiz->setFont(guide_font);
    lbl_no_quiz->setMaximumWidth(640);
    // Stretch 1 lets the guide take the space the hidden charts leave, centred and no wider than
    // 640 pixels.
    outer->addWidget(lbl_no_quiz, 1, Qt::AlignHCenter);

    // The charts one above the other: the time axis and the categories' long names both
    // want the whole width. The categories scroll, weakest at the top.
    fra_charts = new QWidget(canvas);
    fra_charts->setObjectName(QStringLiteral("fra_charts"));
    auto *charts = new QVBoxLayout(fra_charts);
    charts->setContentsMargins(0, 0, 0, 0);
    chart_trend = make_chart_view(fra_charts, QStringLiteral("chart_trend"), QStringLiteral("Your score over time"));
    chart_trend->setMinimumHeight(250);
    category_scroll = new QScrollArea(fra_charts);
    category_scroll->setObjectName(QStringLiteral("category_scroll"));
    // Resizable content follows the scroll area's width; vertical scrolling comes from the minimum
    // height show_read gives the chart.
    category_scroll->setWidgetResizable(true);
    category_scroll->setFrameShape(QFrame::NoFrame);
    category_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    category_scroll->setAccessibleName(QStringLiteral("Categories, weakest first"));
    chart_categories = make_chart_view(category_scroll, QStringLiteral("chart_categories"), QStringLiteral("Right answers per category"));
    category_scroll->setWidget(chart_categories);
    charts->addWidget(chart_trend, 1);
    charts->addWidget(category_scroll, 1);
    outer->addWidget(fra_charts, 1);

    auto *commands = new QHBoxLayout;
    cmd_practise = make_command(canvas, QStringLiteral("cmd_practise"), QStringLiteral("&Practise my weakest categories"));
    lbl_practise = make_text(canvas, QStringLiteral("lbl_practise"));
    lbl_practise->setWordWrap(true);
    cmd_export_png = make_command(canvas, QStringLiteral("cmd_export_png"), QStringLiteral("Export as P&NG..."));
    cmd_export_pdf = make_command(canvas, QStringLiteral("cmd_export_pdf"), QStringLiteral("Export as P&DF..."));
    cmd_close = make_command(canvas, QStringLiteral("cmd_close"), QStringLiteral("&Close"));
    commands->addWidget(cmd_practise);
    commands->addWidget(lbl_practise, 1);
    commands->addWidget(cmd_export_png);
    commands->addWidget(cmd_export_pdf);
    commands->addWidget(cmd_close);
    outer->addLayout(commands);

    connect(cmd_practise, &QPushButton::clicked, this, [this] { practise_weakest(); });
    connect(cmd_export_png, &QPushButton::clicked, this, [this] { export_charts(false); });
    connect(cmd_export_pdf, &QPushButton::clicked, this, [this] { export_charts(true); });
    // Close unloads the form rather than hiding it, as Escape does in keyPressEvent.
    connect(cmd_close, &QPushButton::clicked, this, [this] { forms::unload(form_name()); });

    const QSize screen = screen_size();
    // Both sizes are capped by the screen; e.g. on a 1024 x 768 screen the window opens at 1000 x
    // 700 with a minimum of 760 x 520.
    setMinimumSize(std::min(760, screen.width()), std::min(520, screen.height()));
    resize(std::min(1200, screen.width() - 24), std::min(700, screen.height() - 60));
}

void progress_window::show_progress()
{
    // The file is read and every widget filled before the window is shown, so it never appears
    // empty.
    show_read(read_progress(quiz.student_name));
    // Centred after show_read has set its content and before it is shown.
    step(silent, [this] { centre_window(this); });
    show();
    raise();
    activateWindow();
    // The window opens with focus on Close.
    cmd_close->setFocus();
}

void progress_window::show_read(const progress_read &read)
{
    const QString student = student_shown(quiz.student_name);
    // The title bar carries the test's name with " - ", the heading with " in ".
    setWindowTitle(QStringLiteral("Progress of ") + student + QStringLiteral(" - ") + test_descriptor.test_name);
    lbl_title->setText(QStringLiteral("Progress of ") + student + QStringLiteral(" in ") + test_descriptor.test_name);

    // never_asked is measured against the loaded bank's question count, the same count shown as
    // "of N" below.
    const progress_figures figures = figures_of(read.records, test_descriptor.question_count);
    const bool any = !read.records.isEmpty();
    const QString none = QStringLiteral("-");
    set_figure(lbl_quizzes_taken, QString::number(figures.quizzes));
    set_figure(lbl_questions_answered, QString::number(figures.answered));
    // With no record, best and last show "-" rather than the 0 the figures hold, which would read
    // as a real score.
    set_figure(lbl_best_score, any ? QString::number(figures.best_score) + QLatin1Char('%') : none);
    set_figure(lbl_last_score, any ? QString::number(figures.last_score) + QLatin1Char('%') : none);
    // E.g. "12 of 40": questions of the bank no finished quiz has answered.
    set_figure(lbl_never_asked, QString::number(figures.never_asked) + QStringLiteral(" of ") + QString::number(test_descriptor.question_count));
    show_notice(read);

    const QList<category_standing> standings = category_standings(read.records, categories_with_questions());
    // Set before category_chart, which marks these names, and kept for practise_weakest.
    practised_ = weakest_categories(standings);
    // Each call replaces both charts, and show_chart frees the ones they replace.
    show_chart(chart_trend, score_trend_chart(score_trend(read.records)));
    show_chart(chart_categories, category_chart(standings, practised_));
    // Each bar keeps a readable height; beyond the room there is, the chart scrolls.
    chart_categories->setMinimumHeight(category_chart_height(static_cast<int>(standings.size())));
    QStringList weakest_first;
    for (const category_standing &standing : standings)
        weakest_first << category_label(standing);
    chart_trend->setAccessibleDescription(
        any ? QStringLiteral("%1 quizzes; best score %2%, last score %3%.").arg(figures.quizzes).arg(figures.best_score).arg(figures.last_score)
            : QString());
    chart_categories->setAccessibleDescription(QStringLiteral("Weakest first: ") + weakest_first.join(QStringLiteral("; ")));

    // With no record only the guide shows; with records but no bank category asked, the trend
    // shows without the category area.
    fra_charts->setVisible(any);
    category_scroll->setVisible(!standings.isEmpty());
    lbl_no_quiz->setVisible(!any);
    lbl_no_quiz->setText(QStringLiteral("No finished quiz yet for ") + student
                         + QStringLiteral(".\n\nTo start one, close this window, choose a quiz on the setup screen's General tab and press its "
                                          "Start button. Every quiz you finish by its last answer or by \"End and Grade This Quiz\" "
                                          "shows here: your score over time, your share right in each category, and the categories "
                                          "to practise next."));
    cmd_export_png->setEnabled(any);
    cmd_export_pdf->setEnabled(any);
    cmd_practise->setEnabled(!practised_.isEmpty());
    // Three cases: the categories that will be asked, why none can be practised yet, or nothing
    // when no quiz was finished.
    if (!practised_.isEmpty())
        lbl_practise->setText(QStringLiteral("Asks every question of ") + spoken_list(practised_) + QStringLiteral(", the orange bars."));
    else if (any)
        lbl_practise->setText(QStringLiteral("A category can be practised once %1 of its questions were asked.").arg(practice_minimum_asked));
    else
        lbl_practise->clear();
}

void progress_window::show_notice(const progress_read &read)
{
    QStringList notes;
    // The refused note names the file the program looked for, so the student can find it in the
    // working folder.
    if (read.refused)
        notes << QStringLiteral("The progress file %1 could not be read: it is not a file of the working folder that the program may read.")
                     .arg(progress_file_name(quiz.student_name));
    if (read.shortened)
        notes << QStringLiteral("The progress file is too large to read whole; only its newest quizzes are shown.");
    // One line gets a singular sentence, several get their count.
    if (read.unreadable_lines == 1)
        notes << QStringLiteral("One line of the progress file could not be read and is left out.");
    else if (read.unreadable_lines > 1)
        notes << QStringLiteral("%1 lines of the progress file could not be read and are left out.").arg(read.unreadable_lines);
    lbl_notice->setText(notes.join(QLatin1Char(' ')));
    // Hidden when there is nothing to say, so an empty notice takes no room in the head.
    lbl_notice->setVisible(!notes.isEmpty());
}

void progress_window::practise_weakest()
{
    if (practised_.isEmpty())
        return;
    // practised_ is copied by value, and that copy is what start_category_quiz_over receives.
    const QStringList names = practised_;
    // Whether a quiz started is judged just below, by whether the question window has loaded.
    step(silent, [&] { start_category_quiz_over(names); });
    // No quiz started: the window stays, as the student left it.
    if (!forms::is_loaded(window_names::question))
        return;
    // The results window goes first, hidden and then unloaded; this window is unloaded last.
    step(silent, [] {
        forms::hide(window_names::results);
        forms::unload(window_names::results);
    });
    step(silent, [this] { forms::unload(form_name()); });
}

void progress_window::export_charts(bool as_pdf)
{
    const QString suffix = as_pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    // The working folder is hidden from the student: the documents, else the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A missing or empty documents location falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The suggestion is the progress file's name plus the suffix, inside that folder.
    const QString suggested = QDir(folder).filePath(progress_file_name(quiz.student_name) + suffix);
    QString path;
    step(silent, [&] {
        path = as_pdf ? save_file_dialog(QStringLiteral("Export Progress as PDF"), suggested, QStringLiteral("PDF documents (*.pdf)"))
                      : save_file_dialog(QStringLiteral("Export Progress as PNG"), suggested, QStringLiteral("PNG pictures (*.png)"));
    });
    if (path.isEmpty())
        return;
    path = with_suffix(path, suffix);
    QList<QWidget *> parts{fra_head, chart_trend};
    // isHidden reflects the setVisible call in show_read, so a category area left hidden is not
    // exported.
    if (!category_scroll->isHidden())
        parts << chart_categories;
    // The PDF also receives the window title; the PNG gets only the parts.
    const bool saved = as_pdf ? export_pdf(parts, path, windowTitle()) : export_png(parts, path);
    if (!saved)
        step(silent, [&] { message_box(QStringLiteral("The charts could not be saved as ") + path + QLatin1Char('.')); });
}

void progress_window::keyPressEvent(QKeyEvent *event)
{
    // Escape unloads the window like Close; every other key goes to the form's own handling.
    if (event->key() == Qt::Key_Escape) {
        forms::unload(form_name());
        return;
    }
    form::keyPressEvent(event);
}
