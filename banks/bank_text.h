#pragma once
// Bank texts are HTML fragments. Outside a web page (the results list, the flash cards, the
// study saver) they are shown as the page shows them, as plain text.
#include <QString>

enum class text_lines {
    kept,  // line breaks and the lines of a <pre> block stay lines (CR LF)
    joined // one line: every line break becomes a blank
};

// The text without its markup: entities decoded ("&lt;" "<", "&amp;" "&", "&nbsp;" a
// blank), blanks run together as in a page except inside <pre>, tags and pictures left out.
QString plain_text(const QString &html, text_lines lines);
