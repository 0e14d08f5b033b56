#pragma once
// A window timer: ticks on the user-interface thread every interval while enabled.
// Under the test clock it does not run by itself; advance_timers() fires its ticks.
#include <QObject>
#include <QTimer>

class window_timer : public QObject {
    Q_OBJECT
public:
    window_timer(QObject *parent, int interval_ms);
    ~window_timer() override;

    void set_enabled(bool enabled);
    bool enabled() const { return enabled_; }

signals:
    void tick();

private:
    friend void advance_timers(qint64 milliseconds);
    int interval_;
    bool enabled_ = false;
    qint64 due_ms_ = 0; // test clock: the time of the next tick
    QTimer real_;
};

// Moves the test clock forward, firing every tick that falls due, in time order.
void advance_timers(qint64 milliseconds);
