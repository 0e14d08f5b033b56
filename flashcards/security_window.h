#pragma once
// The flash-card presenter (Security). Manual mode shows the bank's questions one card at
// a time with their answers on request; saver mode, for a start as the study saver, runs
// a timed full-screen card show until the user moves the mouse or presses a key.
#include "flashcards/card_order.h"
#include "flashcards/saver_cards.h"
#include "platform/forms.h"
#include "platform/one_based.h"
#include <QPointF>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class manual_links_label;
class saver_canvas;
class saver_panel;
class study_mode;
class window_timer;

class security_window : public form {
    Q_OBJECT
public:
    security_window();

protected:
    void form_load() override;
    void form_activate() override;
    void form_unload() override;
    void form_resize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load_manual_mode();
    void cmd_main_click();
    void command3_click();

    void load_saver_mode();
    void set_up_saver_card();
    void show_answers();
    void highlight_correct_answers();
    void fade_out();
    void stack_answers();
    void saver_layout();
    void fade_timer_tick();
    void scrolllogo_tick();
    void frame1_mouse_move(QPointF at);
    void picture1_key_down();
    [[noreturn]] void end_saver();
    void show_cursor_once();

    void prefer_due_cards_in_saver();

    saver_canvas *Frame1;
    QLabel *lblQuestnum, *lblQuestion;
    one_based<QLabel *, 6> lblAnswer;
    saver_panel *Picture1;
    QLabel *Label1, *lblTestinfo;
    window_timer *FadeTimer, *scrolllogo;
    QPlainTextEdit *Text1;
    QPushButton *cmd_main, *Command3;
    QLabel *Label2;
    study_mode *study_;
    manual_links_label *lbl_manual_pages; // under the answer, beside the study-mode box

    bool saver_mode_ = false;
    card_order_list card_order_;
    int card_count_ = 0;

    // Manual mode.
    int card_index_ = 1;
    int card_question_ = 0;
    bool showing_question_ = false;
    QString card_text_;

    // Saver mode.
    saver_timing timing_;
    int random_questions_ = 0;
    int tick_ = 0;
    saver_walk walk_;
    int screen_class_ = 0;
    mouse_anchor anchor_;
    int panel_left_ = 0; // twips: the panel moves by less than a pixel per tick
    bool cursor_hidden_ = false;
    bool brought_forward_ = false;
    bool laying_out_ = false;
};
