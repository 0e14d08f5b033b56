#pragma once
// The setup screen: the quiz choice and count, the student's name and record, the quiz
// options, the category chooser and the study-saver configuration, on four tabs.
#include "platform/forms.h"
#include "setup/option_settings.h"
#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class count_box;
class picture_box;
class vb_label;

class pick_a_quiz_window : public form {
    Q_OBJECT
public:
    pick_a_quiz_window();

public slots:
    // Turns the choices on the screen into the quiz the question window asks, and opens it.
    void start_the_quiz_from_command1();
    void save_settings();
    void learning_mode();
    void simulator_mode();

public:
    // The category chooser with only these names left to ask, started.
    void start_category_quiz_over(const QStringList &names);

protected:
    void form_load() override;
    void form_activate() override;
    void form_unload() override;
    void form_resize() override;

private:
    // Layout, one builder per tab and one for the menus.
    void build_general_tab(QWidget *page);
    void build_options_tab(QWidget *page);
    void build_categories_tab(QWidget *page);
    void build_saver_tab(QWidget *page);
    void build_menus();
    void connect_events();

    // General tab.
    void which_quiz_click(int index);
    void select_quiz_option(int index);
    void ask_count_scroll_change(int value);
    // The count as typed, once the student leaves the box: kept within 1 and the quiz's
    // size; what is not a number gives way to the count shown before.
    void ask_count_typed();
    int ask_count_cap() const;
    void show_ask_count(const QString &count);
    // The unfinished quiz of the student in the name box, if any, offered: resumed, kept, or
    // discarded. True when no journal is left that a new quiz would replace.
    bool settle_unfinished_quiz();
    void view_history();
    void view_progress();
    void reset_user_history();
    void exit_program();

    // Options tab.
    option_values read_options() const;
    void show_options(const option_values &values);
    void timeron_click();
    void minute_scroll_change(int value);
    void show_flash_cards();
    void choose_flash_card_categories();

    // Category chooser.
    void start_category_quiz();

    // Study-saver tab.
    void saver_spinner_change(QScrollBar *bar, vb_label *shown, int value);

    // A control's check-box value (0 or 1) set in code, as the runtime's Value property.
    static void set_check_value(QCheckBox *box, int value);
    static int check_value(const QCheckBox *box);

    QTabWidget *SSTab1;
    // General
    QGroupBox *Frame3, *Frame6, *Frame4;
    std::array<QRadioButton *, 7> which_quiz{}; // 1 to 6
    QPushButton *Command1, *savesettings, *cmd_reset_user_history, *cmd_view_progress;
    QCheckBox *askwrong;
    vb_label *Label6, *howmany, *Label1, *Label5, *Label2, *Label7;
    count_box *howmanyq;
    QScrollBar *VScroll2;
    QLineEdit *txtstudentname;
    picture_box *logo;
    // Advanced Options
    QGroupBox *Frame5, *Frame8, *Frame11, *Frame9, *Frame12, *Frame10, *Frame18, *Frame19;
    QPushButton *restore_defaults, *Command2, *cmd_flashcards, *cmdSaveSet;
    QCheckBox *answer_when_wrong, *answer_when_right, *timeron, *random_questions, *random_answers, *scoregraph, *backb,
        *showhowmanyanswers, *chkEmbed, *chkRadio;
    QLineEdit *timeamount;
    QScrollBar *VScroll1;
    vb_label *timeamountlabel;
    // Select Categories
    QGroupBox *Frame7;
    vb_label *lbl_cats_to_ask, *lbl_Cats_not_ask, *Label4;
    QListWidget *lst_cats_to_ask, *lst_cats_not_to_ask;
    QPushButton *cmd_remove_cat, *cmd_remove_all_cat, *cmd_add_cat, *cmd_add_all_cat, *cmd_start_cat_quiz;
    // Study saver
    vb_label *Label12, *Label14, *lbldisplayans, *lbl1, *lbldisplaycorr, *Label13;
    QPushButton *cmdSet, *cmdok;
    QGroupBox *Frame1;
    QCheckBox *chkRandom;
    QScrollBar *VScroll4, *VScroll3;
    // Menus
    QAction *mnu_save_settings, *mnu_exit, *mnu_view_history, *mnu_view_progress, *mnu_reset_history, *mnu_simulator_mode,
        *mnu_learning_mode, *mnu_check_upgrade, *mnu_save_settings_bar, *mnu_contents, *mnu_about;

    int ask_count_scroll_last = 1000;
    QString ask_count_shown;
    // Whether the window that last had the focus, other than this one, was a message or
    // input box: closing one gives the focus back without activating the screen anew.
    bool focus_left_for_dialog_ = false;
    bool activated_once_ = false;
    bool busy_cursor_ = false;
};
