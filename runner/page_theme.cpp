/*
 * Supplies dark-scheme style sheets for the question and answer pages, and only when the desktop
 * colour scheme is dark. with_page_theme inserts the question block into a page head, and
 * answer_page_theme returns the answer block for adding beside the answer page's own look.
 */
#include "runner/page_theme.h"
#include "platform/colour_scheme.h"

namespace {

bool dark()
{
    // The scheme is checked on every call, so a change of scheme applies to the next page built.
    return desktop_colour_scheme() == colour_scheme::dark;
}

// The prefix file's light colours, each given its dark counterpart.
const QString question_dark_look = QStringLiteral(
    ":root { color-scheme: dark; }"
    " html, body { background: #1b1f24; }"
    " body { color: #e3e7ee; }"
    " table { background: #262b33; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.6); }"
    " tr:first-child td { background: #1b1f24; }"
    " input[type=text] { background: #1b1f24; color: #e3e7ee; border-color: #5c6b80; }"
    " hr { border-top-color: #3a4350; }"
    " a { color: #8cc4ff; }"
    " pre { background: #1b1f24; }");

const QString answer_dark_look = QStringLiteral(
    ":root { color-scheme: dark; }"
    " html { background: #1b1f24; }"
    " body { background: #262b33; color: #e3e7ee; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.6); }"
    " hr { border-top-color: #3a4350; }"
    " a { color: #8cc4ff; }"
    " pre { background: #1b1f24; }"
    // Paper stays white.
    " @media print { :root { color-scheme: light; } html, body { background: none; color: black; } }");

} // namespace

QString with_page_theme(const QString &head)
{
    if (!dark())
        return head;
    const QString block = QStringLiteral("<style>") + question_dark_look + QStringLiteral("</style>\r\n");
    // The block goes before the last "</head>", found in any letter case, so it follows the head's
    // own styles; a head with no "</head>" gets the block appended at its end.
    const qsizetype end = head.lastIndexOf(QStringLiteral("</head>"), -1, Qt::CaseInsensitive);
    if (end < 0)
        return head + block;
    return QString(head).insert(end, block);
}

QString answer_page_theme()
{
    return dark() ? answer_dark_look : QString();
}
