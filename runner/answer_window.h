#pragma once
// The answer and explanation window, modal over the question or results window.
#include "platform/forms.h"
class QPushButton;
class QWidget;
class html_view;

class answer_window : public form {
    Q_OBJECT
public:
    answer_window();
    void form_load() override;
    void form_resize() override;
    void set_wow_explanation_html(const QString &content);
    void show_web_link(const QString &content);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void HTML_Click1(const QString &argument);
    void Command2_Click();
    // A manual page the reference names was clicked: the page as "name(section)".
    void manual_page_click(const QString &page);

private:

    html_view *Text1;
    QWidget *Frame1;
    QPushButton *Command1, *webcmd, *Command2, *Closeb;
    int width_gap = 0, height_gap = 0;
    QString reference_; // the reference of the page on show, for its manual-page links
};
