#pragma once
// The .scn syntax: one command per line, blank-separated words, double-quoted words with
// escapes, "#" comments.
#include <QString>
#include <QStringList>
#include <vector>

struct script_line {
    int number = 0;   // 1-based line number in the file
    QStringList words;
    QString malformed; // why the line cannot be split into words; empty when it can
};

// The words of one line. Comments and blank lines give no words.
script_line parse_line(int number, const QString &text);
// Every line of the file that holds a command.
std::vector<script_line> parse_script(const QString &text);

// A text as it would be written in a scenario, quoted with escapes, for reports.
QString quoted(const QString &text);
