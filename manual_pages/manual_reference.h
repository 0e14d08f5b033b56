#pragma once
// Manual-page references as questions write them ("systemctl(1) manual page"): found in a
// reference text, and checked before a name or section ever reaches a command line.
#include <QString>
#include <optional>
#include <vector>

struct manual_reference {
    QString name;
    QString section;
    qsizetype start = 0;  // where "name(section)" starts in the text searched
    qsizetype length = 0; // and its length
    // "name(section)", as the reference writes it.
    QString title() const;
};

// A name of letters, digits and "._:+-" that starts with a letter, a digit or "_" (so that
// it can never read as an option), at most 100 characters.
bool valid_manual_name(const QString &name);
// A section 1 to 9, optionally followed by a suffix of letters and digits that starts with
// a letter ("1", "3p", "1ssl"), at most 10 characters.
bool valid_manual_section(const QString &section);

// Every "name(section)" in the text, in order. A name runs back from its "(" to a blank, a
// bracket, a quote, "," or ";"; one with any other character in it (an address, a path,
// "unit@.service") is no manual page and is left alone, as are "(" after a blank
// ("RFC 826 (Address Resolution Protocol)") and a ")" that runs on into a word.
std::vector<manual_reference> find_manual_references(const QString &text);
// The text when it is exactly one "name(section)"; nullopt otherwise.
std::optional<manual_reference> parse_manual_title(const QString &title);
