#pragma once
#include "platform/forms.h"
class picture_box;
class picture_button;
class vb_label;

// The welcome screen: names the test and offers Start, Help, About and Exit. Its load
// is the program's start-up sequence.
class welcome_window : public form {
    Q_OBJECT
public:
    welcome_window();

public slots:
    // Opens the setup screen and hides this one.
    void start_quiz_click_sub();

protected:
    void form_load() override;
    void form_activate() override;
    void form_unload() override;

private:
    void restore_button_pictures();
    QList<picture_button *> picture_buttons() const;

    picture_box *Image1;
    vb_label *Label6, *test_name, *txtTestDescription, *author_name2, *lRelease, *Label7, *lblFeedback, *lblEULALink;
    picture_button *cmd_start_real, *help_command, *About, *Command1;
};
