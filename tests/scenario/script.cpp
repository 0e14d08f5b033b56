/*
 * Splits scenario text into lines and words, and writes text back in the same syntax. parse_script
 * runs parse_line on each newline-separated line and keeps only those that give words or a
 * malformed reason. parse_line reads bare and double-quoted words, and it clears all the words
 * when a line is malformed. quoted writes exactly the escapes that parse_line decodes, so a quoted
 * text read back as one word gives the same text.
 */
#include "tests/scenario/script.h"

namespace {
bool is_blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
}

script_line parse_line(int number, const QString &text)
{
    script_line line;
    line.number = number;
    QString source = text;
    // Files with CRLF endings leave a carriage return once the text is split on newlines.
    if (source.endsWith(QLatin1Char('\r')))
        source.chop(1);
    const qsizetype n = source.size();
    qsizetype i = 0;
    while (i < n && is_blank(source[i]))
        ++i;
    // A "#" opens a comment only as the first non-blank character; later it is part of a word, so
    // `click a#b` gives the words click and a#b.
    if (i == n || source[i] == QLatin1Char('#'))
        return line;
    while (i < n) {
        while (i < n && is_blank(source[i]))
            ++i;
        if (i == n)
            break;
        QString word;
        if (source[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = source[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                // A backslash that ends the line is kept as it is; the loop then stops with the
                // word still unclosed.
                if (c != QLatin1Char('\\') || i == n) {
                    word += c;
                    continue;
                }
                const QChar e = source[i];
                switch (e.unicode()) {
                case '"': word += QLatin1Char('"'); ++i; break;
                case '\\': word += QLatin1Char('\\'); ++i; break;
                case 't': word += QLatin1Char('\t'); ++i; break;
                case 'r': word += QLatin1Char('\r'); ++i; break;
                case 'n': word += QLatin1Char('\n'); ++i; break;
                // The index is not advanced here, so the character after the backslash is read on
                // the next turn: "\d" gives a backslash and then d.
                default: word += c; // any other backslash stands for itself (folder paths)
                }
            }
            if (!closed) {
                line.malformed = QStringLiteral("a quoted word is not closed");
                line.words.clear();
                return line;
            }
            // Rejects a word that runs on after its closing quote, such as "a"b.
            if (i < n && !is_blank(source[i])) {
                line.malformed = QStringLiteral("a quoted word must be followed by a blank");
                line.words.clear();
                return line;
            }
        } else {
            while (i < n && !is_blank(source[i])) {
                // Rejects a quote inside a bare word, such as ab"c, rather than splitting it.
                if (source[i] == QLatin1Char('"')) {
                    line.malformed = QStringLiteral("a word holding quotes must be quoted as a whole");
                    line.words.clear();
                    return line;
                }
                word += source[i++];
            }
        }
        line.words << word;
    }
    return line;
}

std::vector<script_line> parse_script(const QString &text)
{
    std::vector<script_line> lines;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // The number is the line's position in the file, so reports still point at the right line
        // after blank and comment lines are dropped.
        script_line line = parse_line(static_cast<int>(i + 1), raw[i]);
        if (!line.words.isEmpty() || !line.malformed.isEmpty())
            lines.push_back(std::move(line));
    }
    return lines;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}
