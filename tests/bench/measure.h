#pragma once
// What the benchmark's figures are made of: medians, and this program run as one of its
// measuring processes.
#include <QString>
#include <QStringList>
#include <vector>

double median(std::vector<double> values);

// Runs this program as one of its measuring processes (vexo-bench --measure MODE ...) and
// returns the numbers it printed, one a line; the time the process took from its start to
// its end, in milliseconds, comes last.
std::vector<double> run_mode(const QString &mode, const QStringList &arguments = {});

// Prints one number a line for the parent to read.
void report(double value);
