#pragma once
// Running programs with fixed argument lists, never through a shell, their output and their
// time capped: a program that runs too long or says too much is stopped.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

struct command_line {
    QString program; // an absolute path
    QStringList arguments;
};

struct process_limits {
    qint64 output_bytes = 0;
    int timeout_ms = 0;
};

struct process_result {
    enum class ending { finished, not_started, timed_out, crashed };
    ending how = ending::not_started;
    int exit_code = -1;
    QByteArray output; // the last program's standard output, at most the cap
    QByteArray errors; // the start of its error output
    bool cut = false;  // the output reached the cap, and the programs were stopped there
    bool upstream_failed = false; // a program before the last one failed or had not ended
};

// Runs the programs as a pipeline, each one's output into the next (one program is a
// pipeline too), in the folder and with the environment given, with nothing on their
// input. Waits by processing events, so the windows stay live meanwhile.
process_result run_capped(const std::vector<command_line> &pipeline, const QProcessEnvironment &environment, const QString &folder,
                          const process_limits &limits);
