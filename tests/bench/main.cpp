// vexo-bench: the figures of the program's speed, each beside a baseline measured in the
// same run, and their ratio. Built on demand and run by hand on an otherwise idle machine
// (README, Tests); it is no test. The modes below are its own measuring processes.
#include "tests/bench/bank_load.h"
#include "tests/bench/measure.h"
#include "tests/bench/next_page.h"
#include "tests/bench/quiz_run.h"
#include "tests/bench/window_start.h"
#include <QByteArrayView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

#ifndef VEXO_PROGRAM_DIR
// With VEXO_PROGRAM_DIR undefined, all four paths are empty strings, so the file still compiles.
#define VEXO_PROGRAM_DIR ""
#define VEXO_SOURCE_DIR ""
#define VEXO_SCENARIO_RUNNER ""
#define VEXO_BARE_WINDOW ""
#endif

namespace {

constexpr int start_pairs = 25;
constexpr int bank_pairs = 15;
constexpr int quiz_pairs = 3;

// One printed line: the figure and its baseline as formatted text, the ratio now divided by then,
// and whether the goal test passed.
struct row {
    const char *figure;
    QString now;
    const char *baseline;
    QString then;
    double ratio;
    const char *goal;
    bool met;
};

QString milliseconds(double ms)
{
    // Example: 1500 prints as "1.50 s", 7.25 as "7.25 ms" and 42.3 as "42.3 ms".
    return ms >= 1000 ? QStringLiteral("%1 s").arg(ms / 1000, 0, 'f', 2) : QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}

QString microseconds(double us)
{
    // Example: 850 prints as "850 us", and 2500 is passed on as "2.50 ms".
    return us >= 1000 ? milliseconds(us / 1000) : QStringLiteral("%1 us").arg(us, 0, 'f', 0);
}

void print(const row &r)
{
    std::printf("%-46s %9s   %-46s %9s   %5.2f x   %-20s %s\n", r.figure, qPrintable(r.now), r.baseline, qPrintable(r.then), r.ratio, r.goal,
                r.met ? "met" : "NOT MET");
    std::fflush(stdout);
}

row next_page_row()
{
    const std::vector<double> numbers = run_mode(QStringLiteral("next"));
    std::vector<double> presses, raw;
    // The child prints press and raw-write times alternately. run_mode appends the elapsed time as
    // a final, odd number, which the i + 1 bound leaves out.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        presses.push_back(numbers[i]);
        raw.push_back(numbers[i + 1]);
    }
    const double now = median(presses), then = median(raw);
    // Both goals must hold. 8 ms against a 5 ms baseline passes (1.6 x), while 12 ms against 5 ms
    // fails the ratio.
    return {"Next -> next page written and ready", milliseconds(now), "the same page raw-written into a bare web view",
            milliseconds(then), now / then, "<= 2 x and <= 15 ms", now <= 2 * then && now <= 15};
}

row start_up_row()
{
    window_start_clock clock;
    std::vector<double> program, bare;
    // The first pair only warms the caches of the disk and the fonts.
    for (int i = 0; i <= start_pairs; ++i) {
        const double b = clock.time_to_window(QStringLiteral(VEXO_BARE_WINDOW), {}, QStringLiteral("vexo bench bare window"));
        const double p = clock.time_to_window(QStringLiteral(VEXO_PROGRAM_DIR "/vexo-app"), {QStringLiteral("48101")},
                                              QStringLiteral("Practice Test for:"));
        // A negative time means a window never appeared, and the whole run stops.
        if (b < 0 || p < 0)
            qFatal("a window did not appear");
        if (i > 0) {
            bare.push_back(b);
            program.push_back(p);
        }
    }
    const double now = median(program), then = median(bare);
    return {"process start -> welcome window shown", milliseconds(now),
            "a bare Qt Widgets window, same Qt libraries", milliseconds(then), now / then, "<= 1.3 x", now <= 1.3 * then};
}

// Set by bank_row and read after every row prints, for the footnote of the "*" row. It stays 0
// when bank is not chosen.
double records_first_touch = 0;

row bank_row()
{
    std::vector<double> compiled, file, touch;
    // Each round starts two fresh processes, one per source, so every load is the first in its
    // process.
    for (int i = 0; i < bank_pairs; ++i) {
        const std::vector<double> c = run_mode(QStringLiteral("bank"), {QStringLiteral("compiled")});
        const std::vector<double> f = run_mode(QStringLiteral("bank"), {QStringLiteral("file")});
        // Each child prints the first touch, then the load; the third number, run_mode's elapsed
        // time, goes unused.
        touch.insert(touch.end(), {c[0], f[0]});
        compiled.push_back(c[1]);
        file.push_back(f[1]);
    }
    records_first_touch = median(touch);
    const double now = median(compiled), then = median(file);
    return {"one bank into the records, cold *", microseconds(now), "its JSON file parsed and loaded, as before",
            microseconds(then), now / then, "<= 200 us", now <= 200};
}

double scenario_run()
{
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runner runs headless with its output discarded. Only the wall time from start to exit is
    // kept, so process start-up counts in it.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runner.setProcessEnvironment(environment);
    runner.setStandardOutputFile(QProcess::nullDevice());
    runner.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    runner.start(QStringLiteral(VEXO_SCENARIO_RUNNER), {QStringLiteral(VEXO_SOURCE_DIR "/tests/scenarios/runner_all_questions.scn")});
    // The timeout is ten minutes. A runner that hangs that long or exits non-zero ends the
    // benchmark.
    if (!runner.waitForFinished(600000) || runner.exitCode() != 0)
        qFatal("the scenario runner_all_questions.scn failed");
    return clock.nsecsElapsed() / 1e6;
}

row quiz_row()
{
    std::vector<double> runner, direct;
    for (int i = 0; i < quiz_pairs; ++i) {
        runner.push_back(scenario_run());
        // back() is run_mode's elapsed time, covering the whole quiz process including start-up,
        // just as the runner is timed.
        direct.push_back(run_mode(QStringLiteral("quiz")).back());
    }
    const double now = median(runner), then = median(direct);
    return {"335-question quiz, scenario runner", milliseconds(now), "the same quiz by the program's code alone",
            milliseconds(then), now / then, "<= 3 s", now <= 3000};
}

} // namespace

int main(int argc, char **argv)
{
    // The measuring processes: --measure MODE [ARGUMENT].
    if (argc > 2 && QByteArrayView(argv[1]) == "--measure") {
        // Dispatch happens before the QCoreApplication below exists, so next_page_mode can create
        // its own QApplication.
        const QByteArrayView mode(argv[2]);
        if (mode == "next")
            return next_page_mode(argc, argv);
        if (mode == "bank" && argc > 3)
            return bank_load_mode(QString::fromLocal8Bit(argv[3]));
        if (mode == "quiz")
            return quiz_run_mode(argc, argv);
        // An unknown mode, or bank without its argument, exits with 2, which run_mode treats as
        // failure.
        return 2;
    }
    const std::pair<QString, row (*)()> rows[] = {{QStringLiteral("next"), next_page_row},
                                                  {QStringLiteral("start"), start_up_row},
                                                  {QStringLiteral("bank"), bank_row},
                                                  {QStringLiteral("quiz"), quiz_row}};
    QCoreApplication application(argc, argv);
    // Rows may be named (next, start, bank, quiz); without names, all.
    QStringList chosen = QCoreApplication::arguments().mid(1);
    // An unknown name stops the run before any measuring. Repeated names still run each row once,
    // in table order.
    for (const QString &name : chosen)
        if (std::none_of(std::begin(rows), std::end(rows), [&](const auto &r) { return r.first == name; })) {
            std::fputs("usage: vexo-bench [next] [start] [bank] [quiz]\n", stderr);
            return 2;
        }
    std::printf("Each figure beside its baseline, measured in this run (medians), and their ratio.\n\n");
    std::printf("%-46s %9s   %-46s %9s   %7s   %s\n", "figure", "now", "baseline", "", "ratio", "goal");
    for (const auto &[name, measure] : rows)
        if (chosen.isEmpty() || chosen.contains(name))
            print(measure());
    if (records_first_touch > 0)
        std::printf("\n* timed once the records' memory is in place: in a fresh process, touching it first (0.5 MB,\n"
                    "  whichever step writes the records first) takes %s.\n", qPrintable(microseconds(records_first_touch)));
    return 0;
}
