#pragma once
// The student's progress at a glance: the figures, the score of every quiz over time,
// the share right per category, and from there a quiz over the weakest categories.
// It reads only the progress file, so it opens at once however long the history.
#include "platform/forms.h"
#include "progress/progress_file.h"
#include <QStringList>

class QChartView;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

class progress_window : public form {
    Q_OBJECT
public:
    progress_window();

public slots:
    // Reads the progress of the student named on the setup screen (or of the quiz just
    // finished) and shows it.
    void show_progress();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void show_read(const progress_read &read);
    void show_notice(const progress_read &read);
    void practise_weakest();
    void export_charts(bool as_pdf);

    QStringList practised_;
    QWidget *fra_head;
    QLabel *lbl_title, *lbl_quizzes_taken, *lbl_questions_answered, *lbl_best_score, *lbl_last_score, *lbl_never_asked;
    QLabel *lbl_notice, *lbl_no_quiz, *lbl_practise;
    QWidget *fra_charts;
    QChartView *chart_trend, *chart_categories;
    QScrollArea *category_scroll;
    QPushButton *cmd_practise, *cmd_export_png, *cmd_export_pdf, *cmd_close;
};
