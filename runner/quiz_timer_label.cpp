/*
 * Shows a timed quiz's remaining time, refreshed by its own ticker whose tick calls
 * show_time_left. Each call reads the quiz timer state, turns the ticker on or off to match, and
 * either hides the label or writes the clock text coloured by time band.
 */
#include "runner/quiz_timer_label.h"
#include "runner/time_left.h"
#include "quiz/session.h"
#include "banks/globals.h"
#include "platform/controls.h"
#include "platform/timer.h"

quiz_timer_label::quiz_timer_label(QWidget *parent) : QLabel(parent), ticker_(new window_timer(this, 1000))
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Time left"));
    connect(ticker_, &window_timer::tick, this, [this] { show_time_left(); });
}

void quiz_timer_label::show_time_left()
{
    // Once the time is up or the results are shown the quiz timer stops, and so does this.
    const bool running = quiz_timer_running();
    // A call while the quiz timer runs restarts the ticking, so one call is enough to start the
    // label.
    ticker_->set_enabled(running);
    if (!running) {
        // The label stays visible with its last text only when options.timed_quiz equals
        // quiz_timer_stopped.
        if (options.timed_quiz != quiz_timer_stopped)
            hide();
        return;
    }
    const qint64 seconds = quiz_seconds_left();
    setText(clock_text(seconds));
    // Starting each tick from the parent's palette returns the plenty band to the parent's colours
    // after an earlier amber or red tick.
    QPalette colours = parentWidget()->palette();
    switch (band_of(seconds)) {
    case time_band::plenty:
        break;
    case time_band::amber:
        colours.setColor(QPalette::Window, QColor(0xFF, 0xC1, 0x07));
        colours.setColor(QPalette::WindowText, Qt::black);
        break;
    case time_band::red:
        colours.setColor(QPalette::Window, QColor(0xC6, 0x28, 0x28));
        colours.setColor(QPalette::WindowText, Qt::white);
        break;
    }
    setPalette(colours);
    show();
}
