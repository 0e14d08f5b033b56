#pragma once
// Study mode of the manual flash cards. A check box turns it on, per student; then the
// cards the student needs to review come first, each rated after its answer ("Again",
// "Hard", "Good", "Easy"), and the ratings schedule when each card comes back. The
// controls sit on the presenter's window: while the mode is off only the check box shows,
// and the presenter is as it always was.
#include "platform/one_based.h"
#include "study/card_file.h"
#include "study/session.h"
#include <QObject>
#include <QString>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class manual_links_label;

// The presenter's controls that study mode stands in for, or uses, while it is on.
struct presenter_controls {
    QMainWindow *window;
    QWidget *canvas;
    QPlainTextEdit *card_text;
    QPushButton *next_button;
    QPushButton *exit_button;
    QLabel *title;
    manual_links_label *manual_links; // under the answer only
    QList<QWidget *> border;
};

// The window's height with the row that holds the check box (twips).
inline constexpr int presenter_height = 7485;

class study_mode : public QObject {
    Q_OBJECT
public:
    explicit study_mode(const presenter_controls &presenter);

    // At the presenter's load in manual mode: reads the study file of the student named
    // on the setup screen, and turns study mode on when the student left it on.
    void load(const QString &typed_student_name);
    bool is_on() const { return on_; }
    // The button the text box hands the focus to while study mode is on.
    QWidget *advance_button() const;
    // A key pressed in the window while study mode is on: 1 to 4 rate the card on show,
    // Enter and Space move on (show the answer, or rate it Good). True when it was used.
    bool key_pressed(QKeyEvent *event);

signals:
    // Study mode went off: the presenter shows its own card again.
    void turned_off();

private:
    // The button Enter presses: "Show Answer", or the rating kept (Good on a new answer).
    QPushButton *default_button() const;
    void check_box_toggled(bool checked);
    void turn_on();
    void turn_off();
    void use_title_bar(bool title_bar);
    void show_answer();
    void rate(rating given);
    void previous_card();
    void show_card();
    void show_question(const session_card &card);
    void show_rated(const session_card &card);
    void show_finished();
    void show_counter();
    void save();

    presenter_controls presenter_;
    QCheckBox *chk_study_mode;
    QLabel *lbl_study_counter;
    QPushButton *cmd_previous, *cmd_show_answer;
    one_based<QPushButton *, 4> cmd_rating;

    bool on_ = false;
    QString file_name_;
    study_record record_;
    std::optional<study_session> session_;
    bool answer_shown_ = false;
    bool save_failure_told_ = false;
};

// The saver's card order when the stored student has study mode on: the cards due today
// first, the longest overdue first, then the rest of positions 1 to count as they were.
// False, and the order untouched, when study mode is off.
bool put_due_cards_first(one_based<int, 1000> &order, int count);
