#include "banks/bank_text.h"
#include "platform/text.h"
#include <QTextDocumentFragment>

QString plain_text(const QString &html, text_lines lines)
{
    // The text engine reads the fragment as a browser does and gives its text with "\n"
    // between lines.
    QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
    plain.remove(QChar::ObjectReplacementCharacter);
    if (lines == text_lines::joined)
        return plain.simplified();
    return plain.replace(QLatin1Char('\n'), crlf);
}
