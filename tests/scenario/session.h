#pragma once
// One scenario file run against the program: a fresh working folder and settings store,
// its lines run as events of the program's own event loop, its outcome counted.
#include "tests/scenario/line_order.h"
#include "tests/scenario/state.h"
#include <QEventLoop>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

struct tally {
    int passed = 0;
    int failed = 0;
};

class scenario_file {
public:
    // label: the file as named on the command line; program_dir: the staged program folder.
    scenario_file(const QString &label, const QString &program_dir, tally &totals);
    ~scenario_file();
    void run();

    // An error that escaped the program's own guards inside an event handler.
    static void stray_error(const QString &reason);

private:
    bool prepare();
    void pump();
    void schedule(int delay_ms);
    void execute(const script_line &line);
    void error(int line, const QString &reason);
    void finish();
    void clean_up();
    void print(const QString &text);

    QString label_;
    QString program_dir_;
    tally &totals_;
    std::unique_ptr<line_order> order_;
    int current_line_ = 1;
    bool done_ = false;
    // The event-loop level at which the innermost running line started: the next line may
    // run only inside a deeper loop (a modal window the line opened), not in the line's
    // own event processing.
    int busy_level_ = -1;
    QStringList stray_errors_;
    std::unique_ptr<scenario_state> state_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<QTemporaryDir> scratch_; // settings store and printed pages
    QString original_folder_;
    QEventLoop loop_;
    QTimer pump_timer_; // one pending run of pump() at most
};
