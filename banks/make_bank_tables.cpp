// make_bank_tables OUTPUT BANK.json...: holds the bank files to the rules the banks are
// written by and writes them as the compiled tables of banks/bank_tables.h. A bank that
// cannot be read or breaks a rule fails the build, each fault named, and nothing is written.
#include "banks/bank_data.h"
#include "banks/bank_rules.h"
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

// A text as a view of a UTF-16 literal: {u"...", length}. Only printable ASCII stands as it
// is; the rest is escaped so that the literal means the same whatever the source encoding.
QString literal(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("{}");
    QString out = QStringLiteral("{u\"");
    for (const char32_t c : text.toUcs4()) {
        if (c == U'"' || c == U'\\')
            out += QLatin1Char('\\') + QChar(static_cast<char16_t>(c));
        else if (c >= 0x20 && c < 0x7f)
            out += QChar(static_cast<char16_t>(c));
        else if (c < 0x80) // control characters: three octal digits end the escape unambiguously
            out += QStringLiteral("\\%1").arg(static_cast<uint>(c), 3, 8, QLatin1Char('0'));
        else if (c < 0x10000)
            out += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QLatin1Char('0'));
    }
    return out + QStringLiteral("\", %1}").arg(text.size());
}

template <size_t N>
QString literals(const QStringList &texts)
{
    QStringList items;
    for (qsizetype i = 0; i < static_cast<qsizetype>(N); ++i)
        items << (i < texts.size() ? literal(texts[i]) : QStringLiteral("{}"));
    return QStringLiteral("{{") + items.join(QStringLiteral(", ")) + QStringLiteral("}}");
}

QString numbers(const std::vector<int> &values)
{
    QStringList items;
    for (size_t i = 0; i < 6; ++i)
        items << QString::number(i < values.size() ? values[i] : 0);
    return QStringLiteral("{{") + items.join(QStringLiteral(", ")) + QStringLiteral("}}");
}

// Texts are joined, never put in with arg(): a text may itself hold "%1".
QString question_table(const bank_question &q)
{
    const QString sep = QStringLiteral(",\n     ");
    return QStringLiteral("    {") + literal(q.kind) + QStringLiteral(", ") + QString::number(q.category) + sep + literal(q.text) + sep
        + literals<6>(q.answers) + QStringLiteral(", ") + QString::number(q.answers.size()) + QStringLiteral(", ") + numbers(q.correct)
        + QStringLiteral(", ") + QString::number(q.correct.size()) + sep + literal(q.explanation) + sep + literal(q.reference)
        + QStringLiteral(", ") + literal(q.clue) + sep + literals<3>(q.diagram) + QStringLiteral(", ") + QString::number(q.diagram.size())
        + QStringLiteral(", ") + literals<3>(q.exhibit) + QStringLiteral(", ") + QString::number(q.exhibit.size()) + QStringLiteral(", ")
        + literal(q.tutor_id) + QStringLiteral("},\n");
}

QString tables(const std::vector<bank_data> &banks)
{
    QString out = QStringLiteral("// Written by make_bank_tables from the bank files: edit those, not this.\n"
                                 "#include \"banks/bank_tables.h\"\n\nnamespace {\n");
    QString index;
    for (size_t b = 0; b < banks.size(); ++b) {
        const bank_data &bank = banks[b];
        out += QStringLiteral("\nconstexpr QStringView categories_%1[] = {\n").arg(b);
        for (const QString &name : bank.categories)
            out += QStringLiteral("    ") + literal(name) + QStringLiteral(",\n");
        out += QStringLiteral("};\n\nconstexpr question_row questions_%1[] = {\n").arg(b);
        for (const bank_question &q : bank.questions)
            out += question_table(q);
        out += QStringLiteral("};\n");
        QStringList fields;
        for (const QString *text : {&bank.test_id, &bank.catalogue_id, &bank.test_name, &bank.test_title, &bank.release,
                                    &bank.description, &bank.author_email, &bank.feedback_email})
            fields << literal(*text);
        index += QStringLiteral("    {") + fields.join(QStringLiteral(",\n     ")) + QStringLiteral(",\n     categories_%1, questions_%1, true},\n").arg(b);
    }
    return out + QStringLiteral("\nconstexpr bank_table banks[] = {\n") + index
        + QStringLiteral("};\n\n} // namespace\n\nstd::span<const bank_table> compiled_banks()\n{\n    return banks;\n}\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: make_bank_tables OUTPUT BANK.json...\n", stderr);
        return 2;
    }
    std::vector<bank_data> banks;
    for (int i = 2; i < argc; ++i) {
        const QString name = QFile::decodeName(argv[i]);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(name));
            return 1;
        }
        try {
            banks.push_back(parse_bank(file.readAll()));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
            return 1;
        }
    }
    const QStringList faults = bank_faults(banks);
    for (const QString &fault : faults)
        std::fprintf(stderr, "bank check: %s\n", qPrintable(fault));
    if (!faults.isEmpty())
        return 1;
    QSaveFile output(QFile::decodeName(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(tables(banks).toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
