#pragma once
#include "platform/forms.h"
class QPlainTextEdit;
class QLabel;

// The About box: the product details and a support mail.
class about_window : public form {
    Q_OBJECT
public:
    about_window();

protected:
    void form_load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Image1;
    QPlainTextEdit *Text1;
    class QPushButton *Command1, *Command3;
};
