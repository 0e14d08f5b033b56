/*
 * Recognises manual-page references of the form name(section), both in free text and as a single
 * title. find_manual_references takes each "(" with the next ")", checks the section and that no
 * letter or digit follows, then reads the name backwards to a separator and checks it. Each hit
 * records where it starts and how long it is in the text. parse_manual_title accepts a string only
 * when it is exactly one such reference.
 */
#include "manual_pages/manual_reference.h"

namespace {
constexpr qsizetype longest_name = 100;
constexpr qsizetype longest_section = 10;

bool ascii_letter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool ascii_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where a name stops when read backwards from its "(".
bool ends_name(QChar c)
{
    static const QString marks = QStringLiteral(",;()[]{}\"'<>");
    return c.isSpace() || marks.contains(c) || (c.unicode() > 127 && c.isPunct());
}
} // namespace

QString manual_reference::title() const
{
    return name + QLatin1Char('(') + section + QLatin1Char(')');
}

bool valid_manual_name(const QString &name)
{
    if (name.isEmpty() || name.size() > longest_name)
        return false;
    if (!ascii_letter(name[0]) && !ascii_digit(name[0]) && name[0] != u'_')
        return false;
    static const QString marks = QStringLiteral("._:+-");
    for (const QChar c : name)
        if (!ascii_letter(c) && !ascii_digit(c) && !marks.contains(c))
            return false;
    return true;
}

bool valid_manual_section(const QString &section)
{
    // A section is a digit from 1 to 9, optionally followed by a letter and then letters or
    // digits, up to 10 characters: "1" and "3pm" pass, while "33" and "" do not.
    if (section.isEmpty() || section.size() > longest_section || section[0] < u'1' || section[0] > u'9')
        return false;
    if (section.size() > 1 && !ascii_letter(section[1]))
        return false;
    for (qsizetype i = 1; i < section.size(); ++i)
        if (!ascii_letter(section[i]) && !ascii_digit(section[i]))
            return false;
    return true;
}

std::vector<manual_reference> find_manual_references(const QString &text)
{
    std::vector<manual_reference> found;
    // Each "(" is tried in turn, so in "see ls(1), cp(1)" the hits are ls(1) at 4 and cp(1) at 11,
    // each 5 long.
    for (qsizetype open = text.indexOf(u'('); open >= 0; open = text.indexOf(u'(', open + 1)) {
        const qsizetype close = text.indexOf(u')', open + 1);
        if (close < 0)
            break;
        const QString section = text.mid(open + 1, close - open - 1);
        if (!valid_manual_section(section))
            continue;
        // A ")" followed by a letter or digit, as in "x(1)st", is not a reference.
        if (close + 1 < text.size() && (ascii_letter(text[close + 1]) || ascii_digit(text[close + 1])))
            continue;
        qsizetype start = open;
        // The name runs back only to a separator; any other character is taken into it. In
        // "a/ls(1)" the name is therefore "a/ls", which fails validation, so the reference is
        // dropped rather than trimmed.
        while (start > 0 && !ends_name(text[start - 1]))
            --start;
        const QString name = text.mid(start, open - start);
        if (!valid_manual_name(name))
            continue;
        found.push_back({name, section, start, close + 1 - start});
    }
    return found;
}

std::optional<manual_reference> parse_manual_title(const QString &title)
{
    const std::vector<manual_reference> found = find_manual_references(title);
    // The single reference found must cover the whole string: "ls(1)" passes, but " ls(1)" and
    // "ls(1) cp(1)" do not.
    if (found.size() != 1 || found.front().start != 0 || found.front().length != title.size())
        return std::nullopt;
    return found.front();
}
