#pragma once
#include "platform/forms.h"
#include <QList>
#include <QStringList>
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class list_box;
class picture_box;

// The results screen: the score of the quiz just finished, its category breakdown and
// its questions; from here the student reviews a question, retakes the wrong ones,
// opens the score history or goes back to the welcome screen.
class results_window : public form {
    Q_OBJECT
public:
    results_window();

    void form_load() override;

public slots:
    // Fills the question list for the selected filter and recounts missed_count.
    void calc_list();
    // Adds the quiz just finished to the student's score history and progress.
    void save_history();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int selected_filter() const;
    void show_score();
    void show_category_breakdown();
    void show_question_details();
    void open_history();
    // The quiz again with the questions answered wrong.
    void retake();
    void quit_to_menu();

    // The breakdown's score texts and names, kept for the history entry.
    QStringList module_scores, module_names;

    picture_box *background;
    QWidget *total_score, *right_score;
    QLabel *rig, *tot, *per, *Label4;
    QPushButton *Command1, *Command2, *cmd_retake, *cmd_view_progress;
    QListWidget *list_cat;
    QList<QRadioButton *> whichq;
    list_box *List1;
};
