/*
 * Holds the helpers the parent and child processes share. The parent calls run_mode, which
 * relaunches this executable with --measure and reads one number per stdout line. The child writes
 * those lines through report.
 */
#include "tests/bench/measure.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1, 3, 4, 9} gives 3.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> run_mode(const QString &mode, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--measure"), mode} + arguments);
    // A child that runs ten minutes or exits non-zero aborts the run.
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        qFatal("the benchmark's mode %s failed", qPrintable(mode));
    const double elapsed = clock.nsecsElapsed() / 1e6;
    std::vector<double> numbers;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            numbers.push_back(line.toDouble());
    numbers.push_back(elapsed);
    return numbers;
}

void report(double value)
{
    std::printf("%.4f\n", value);
    std::fflush(stdout);
}
