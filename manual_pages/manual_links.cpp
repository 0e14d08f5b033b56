/*
 * Finds the manual pages a question's reference text names and offers them in three forms: a list
 * of titles, a script that turns each one into a link inside a live web document, and a label of
 * rich-text links. Every form goes through find_manual_references, so the pages, their order and
 * their numbering match across them. Opening a page first checks that the title parses as exactly
 * one page, then calls the manual-page window's show_page slot by name.
 */
#include "manual_pages/manual_links.h"
#include "manual_pages/manual_reference.h"
#include "platform/forms.h"
#include "platform/window_names.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString link_id_prefix = QStringLiteral("manual_page_");

// The links in a page: the page's own link colour, underlined with dots as a look-up;
// plain text on paper.
const QString link_style = QStringLiteral(
    "a.manual_page { text-decoration: underline dotted; text-underline-offset: 0.15em; cursor: pointer; }"
    "a.manual_page:hover, a.manual_page:focus { text-decoration-style: solid; }"
    "@media print { a.manual_page { color: inherit; text-decoration: none; } }");

// QJsonDocument writes only arrays and objects, so the value goes into a one-element array and the
// outer brackets are cut off, leaving a JavaScript literal: the string a"b comes out as "a\"b",
// quotes and escaping included.
QString json(const QJsonValue &value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}
} // namespace

// Titles come in the order written, and a page named twice is listed twice.
QStringList manual_pages_in(const QString &reference_text)
{
    QStringList pages;
    for (const manual_reference &page : find_manual_references(reference_text))
        pages << page.title();
    return pages;
}

// Numbering starts at 1, matching the ids the script gives its links (i + 1), so place 1 gives
// "manual_page_1".
QString manual_link_id(int place)
{
    return link_id_prefix + QString::number(place);
}

// The reference, page offsets, style and prefix reach the script only as JSON literals passed to a
// function that is called at once. Each page's at and length are positions within the reference
// text, and the script adds them to where the reference starts in the text node. If the reference
// is split across several text nodes, no node holds it and the script returns 0.
QString manual_link_script(const QString &reference_text)
{
    QJsonArray pages;
    for (const manual_reference &page : find_manual_references(reference_text))
        pages.append(QJsonObject{{QStringLiteral("at"), page.start}, {QStringLiteral("length"), page.length}, {QStringLiteral("title"), page.title()}});
    // With no pages the script is just "0", the same count the full script would report.
    if (pages.isEmpty())
        return QStringLiteral("0");
    return QStringLiteral(
               "(function (reference, pages, style_text, id_prefix) {"
               " var walker = document.createTreeWalker(document.body || document.documentElement, NodeFilter.SHOW_TEXT);"
               " var holder = null, offset = -1;"
               " for (var node = walker.nextNode(); node; node = walker.nextNode()) {"
               "  var at = node.data.lastIndexOf(reference);"
               "  if (at >= 0) { holder = node; offset = at; } }"
               " if (!holder) return 0;"
               " var style = document.createElement('style');"
               " style.textContent = style_text;"
               " (document.head || document.documentElement).appendChild(style);"
               // From the last page back, so that the text before each one stays in the holder.
               " for (var i = pages.length - 1; i >= 0; --i) {"
               "  var range = document.createRange();"
               "  range.setStart(holder, offset + pages[i].at);"
               "  range.setEnd(holder, offset + pages[i].at + pages[i].length);"
               "  var link = document.createElement('a');"
               "  link.id = id_prefix + (i + 1);"
               "  link.className = 'manual_page';"
               "  link.href = 'javascript:void(0)';"
               "  link.title = 'Open the manual page ' + pages[i].title;"
               "  range.surroundContents(link); }"
               " return pages.length;"
               "})(%1, %2, %3, %4)")
        .arg(json(reference_text), json(pages), json(link_style), json(link_id_prefix));
}

void open_manual_page(const QString &page, const QString &reference_text)
{
    if (!parse_manual_title(page))
        return;
    // The call goes through Qt's meta-object system by slot name, so this file needs only the
    // window's registered name and not its class.
    QMetaObject::invokeMethod(forms::get(window_names::manual_page), "show_page", Q_ARG(QString, page), Q_ARG(QString, reference_text));
}

// The label stays hidden until show_reference finds at least one page. Tab focus and keyboard link
// access let the links be reached without a mouse. A link's href is the page title, and it is
// opened together with the reference stored when the links were last set.
manual_links_label::manual_links_label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(true);
    setToolTip(QStringLiteral("Opens the manual page installed on this computer"));
    hide();
    connect(this, &QLabel::linkActivated, this, [this](const QString &page) { open_manual_page(page, reference_); });
}

void manual_links_label::show_reference(const QString &reference_text)
{
    // The reference is kept so that a later click opens the page with the same text that produced
    // the link.
    reference_ = reference_text;
    const QStringList pages = manual_pages_in(reference_text);
    // Rich text draws links in a colour of its own unless told the palette's.
    const QString colour = palette().color(QPalette::Link).name();
    QStringList links;
    for (const QString &page : pages)
        links << QStringLiteral("<a href=\"%1\" style=\"color: %2\">%1</a>").arg(page.toHtmlEscaped(), colour);
    // For "ls(1), cp(1)" the text becomes "Manual pages: " followed by two escaped links, and the
    // accessible name becomes "Manual pages: ls(1), cp(1)" without markup.
    const QString lead = pages.size() == 1 ? QStringLiteral("Manual page: ") : QStringLiteral("Manual pages: ");
    setText(lead + links.join(QStringLiteral(", ")));
    setAccessibleName(lead + pages.join(QStringLiteral(", ")));
    setVisible(!pages.isEmpty());
}
