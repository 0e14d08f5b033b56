#pragma once
#include "platform/forms.h"
#include "platform/html_form.h"
#include <QList>
#include <optional>
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class html_view;
class quiz_timer_label;
class review_panel;
class vb_label;
class window_timer;
struct shown_question;

// The question window: runs one quiz, a question at a time.
class question_window : public form {
    Q_OBJECT
public:
    question_window();

    void form_load() override;
    void form_activate() override;
    void form_unload() override;
    void form_resize() override;

public slots:
    // Moves to the next position and shows it, or ends the quiz past the last one.
    void show_quest();
    void next_question();
    void previous_question();
    void launch_exercise();
    void end_the_test();
    // The page's answer taken as Back takes it, then the position shown.
    void go_to_position(int position);
    // "&End and Grade This Quiz": the quiz ends now, the page's selection ungraded.
    void end_and_grade();
    // An exhibit link of the page, through its click relay.
    void HTML_Click(const QString &argument);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // show_quest; reading_left_page: the page write first reads the form of the page it
    // replaces, which comes back (nothing when not asked for, or when the page did not answer).
    std::optional<html_form> show_position(bool reading_left_page);
    // The position made ready, its buttons and its page.
    std::optional<html_form> show_prepared_question(bool reading_left_page);
    std::optional<html_form> set_wow_question_html(const QString &page, bool reading_left_page);
    // Whether Next can write the next page in the script that reads this one: nothing is
    // shown between them, and the next question's preparation cannot touch what this one's
    // grading reads.
    bool next_page_can_replace_this_one() const;
    // The quiz's journal replaced after a change that matters, while the quiz runs.
    void keep_journal();
    void set_quiz_status_line();
    void check_answer(const shown_question &question, bool answer_window);
    void calculate_score();
    void next_clicked();
    // Enter: "&Next ->", when it takes a click.
    void press_next();
    void timer_tick();
    void open_viewer(const QString &window, const QString &file);
    void redraw_same_question();
    void choose_font(int item);
    void choose_size(int item);
    void build_menus();
    // The keyboard focus where a page puts it: in the fill-in box, else on Next.
    void focus_answer_or_next();
    // The page's answer copied into its question's slot, as Back copies it: ungraded.
    void take_answer_as_back();
    // The overview, over the page, listing the quiz with this page's answer taken in.
    void open_review();
    // "Finish": the overview and the question whether to end and grade now; Yes grades the
    // answers taken without grading, then ends and grades the quiz.
    void finish_quiz();

    int bar_gap = 0, browser_gap = 0, panel_width = 0;
    // The page prefix file, read from disk on the window's first display.
    std::optional<QString> page_prefix;

    html_view *WebBrowser1;
    QWidget *Frame1, *Frame2;
    QLabel *question_number, *qid, *Percent_Right, *score, *Label2, *whatdoin;
    QWidget *the_gauge, *Gauge1;
    QPushButton *cluebutton, *cmdtutor;
    QList<QPushButton *> cmd_buttons, exhibitbutton, diagrambutton;
    QCheckBox *mark_box;
    QPushButton *review_button, *finish_button;
    review_panel *review;
    quiz_timer_label *quiz_time_left;
    window_timer *Timer1;
    QList<QAction *> menufont, menusize;
    QAction *menu_showwrong, *menu_showright, *menu_shownumanswer, *menu_backbutton, *mnuEmbed;
    QAction *mnu_answer_at_top, *mnu_answer_at_bottom, *mnu_outlookexpress, *mnu_webmail;
};
