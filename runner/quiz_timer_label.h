#pragma once
// The time a timed quiz has left, in the question window's side panel: m:ss, amber from 5
// minutes left, red from 1 minute. Hidden in a quiz without a time limit.
#include <QLabel>
class window_timer;

class quiz_timer_label : public QLabel {
    Q_OBJECT
public:
    explicit quiz_timer_label(QWidget *parent);
    // Shows the time left now, and keeps it current while the quiz timer runs.
    void show_time_left();

private:
    window_timer *ticker_;
};
