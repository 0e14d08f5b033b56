#pragma once
// The number of questions to ask, typed or stepped: a text box that takes digits only and
// hands the keys and the wheel that step a number to the scroll bar beside it, whose
// arrows step the count (Page Up and Page Down by ten).
#include <QLineEdit>
class QScrollBar;

class count_box : public QLineEdit {
    Q_OBJECT
public:
    count_box(QWidget *parent, QScrollBar *stepper);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QScrollBar *stepper_;
};
