/*
 * Runs a pipeline of programs as QProcess objects, each one's standard output chained into the
 * next, and collects only the last program's output and errors into a process_result. Every
 * process is built and connected before any starts. The finished counter, the start-failure flag
 * and the output cap all feed one wait_until condition. After the wait, anything still running is
 * killed, leftover output is drained, and every signal is disconnected before the captured locals
 * go away.
 */
#include "manual_pages/capped_process.h"
#include "platform/event_wait.h"
#include <QProcess>
#include <memory>

namespace {
// Error output is kept up to 16 KiB, separately from the caller's output cap.
constexpr qint64 error_bytes = 16 * 1024;
constexpr int stop_wait_ms = 2000;

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    // Waits up to two seconds after the kill so the exit status is settled before it is read.
    process.waitForFinished(stop_wait_ms);
}
} // namespace

process_result run_capped(const std::vector<command_line> &pipeline, const QProcessEnvironment &environment, const QString &folder,
                          const process_limits &limits)
{
    process_result result;
    if (pipeline.empty())
        return result;
    bool failed_to_start = false;
    size_t finished = 0;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const command_line &command : pipeline) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(command.program);
        process->setArguments(command.arguments);
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(folder);
        processes.push_back(std::move(process));
    }
    processes.front()->setStandardInputFile(QProcess::nullDevice());
    for (size_t i = 0; i + 1 < processes.size(); ++i) {
        processes[i]->setStandardOutputProcess(processes[i + 1].get());
        // Error output of every program but the last is discarded, so only the last program's
        // errors reach result.errors.
        processes[i]->setStandardErrorFile(QProcess::nullDevice());
    }
    QProcess &last = *processes.back();

    for (const auto &process : processes) {
        // These lambdas capture locals by reference, which is why every connection is removed
        // before run_capped returns.
        QObject::connect(process.get(), &QProcess::errorOccurred, [&](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failed_to_start = true;
        });
        QObject::connect(process.get(), &QProcess::finished, [&] { ++finished; });
    }
    const auto take_output = [&] {
        const QByteArray chunk = last.readAllStandardOutput();
        // With a cap of 100 and 90 bytes held, a 30-byte chunk adds 10 bytes and sets cut. Once
        // room is zero, left gives nothing and any further chunk sets cut.
        const qint64 room = limits.output_bytes - result.output.size();
        result.output += chunk.left(room);
        if (chunk.size() > room)
            result.cut = true;
    };
    const auto take_errors = [&] {
        const QByteArray chunk = last.readAllStandardError();
        result.errors += chunk.left(error_bytes - result.errors.size());
    };
    QObject::connect(&last, &QProcess::readyReadStandardOutput, take_output);
    QObject::connect(&last, &QProcess::readyReadStandardError, take_errors);

    for (const auto &process : processes)
        process->start();
    // Returns false on timeout. A cut output also ends the wait early, leaving programs running to
    // be killed below.
    const bool ended = wait_until([&] { return finished == processes.size() || failed_to_start || result.cut; }, limits.timeout_ms);
    // Checked before the kill, so a program still running here counts as failed.
    for (size_t i = 0; i + 1 < processes.size(); ++i) {
        const QProcess &p = *processes[i];
        if (p.state() != QProcess::NotRunning || p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0)
            result.upstream_failed = true;
    }
    // Whatever is still running now is stopped: the pipeline was cut, timed out, or a
    // program of it could not start.
    for (const auto &process : processes)
        stop(*process);
    // Drained again after the stop, to collect output still buffered after the last readyRead
    // signal.
    take_output();
    take_errors();
    for (const auto &process : processes)
        QObject::disconnect(process.get(), nullptr, nullptr, nullptr);

    // A start failure outranks a timeout. A crash counts only when the output was not cut, because
    // the kill after a cut also ends a program with a crash exit.
    if (failed_to_start)
        result.how = process_result::ending::not_started;
    else if (!ended)
        result.how = process_result::ending::timed_out;
    else if (!result.cut && last.exitStatus() == QProcess::CrashExit)
        result.how = process_result::ending::crashed;
    else
        result.how = process_result::ending::finished;
    result.exit_code = last.exitCode();
    return result;
}
