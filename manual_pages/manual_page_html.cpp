/*
 * Builds the HTML documents the manual-page window loads. Every document's head begins with
 * head_start: a UTF-8 charset, a Content-Security-Policy that allows only inline styles and file
 * images, and the program's style sheet, with the plain-text font size filled in from
 * manual_text_pixels. groff's HTML gets head_start inserted after its own head tag, and plain text
 * is escaped into a pre block. Notices combine a headline, optional details and the question's
 * reference text. Text from man, package names and the reference is escaped wherever it is
 * inserted, but groff's HTML is kept as given.
 */
#include "manual_pages/manual_page_html.h"
#include <QRegularExpression>

namespace {
// What goes first into the head of every document shown.
const QString head_start = QStringLiteral(
    "<meta charset=\"utf-8\">"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; img-src file:\">"
    "<style>"
    "body { font-family: 'DejaVu Sans', 'Liberation Sans', sans-serif; line-height: 1.4; margin: 1em 1.5em; color: #1c2430;"
    " background: #ffffff; }"
    "h1 { font-size: 1.5em; } h2 { font-size: 1.15em; border-bottom: 1px solid #c9d4e3; padding-bottom: 0.15em; }"
    "a { color: #14548c; } pre, code, tt { font-family: 'DejaVu Sans Mono', 'Liberation Mono', monospace; }"
    "pre.manual_text { margin: 0; line-height: 1.25; white-space: pre-wrap; font-size: %1px; }"
    "p.notice { font-size: 1.1em; font-weight: bold; } p.reference { color: #44536a; } p.cut { color: #a00000; }"
    "</style>").arg(manual_text_pixels);

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The title is escaped, but the body is inserted as given, so callers must pass HTML they have
// already built from escaped parts.
QString document(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head>") + head_start + QStringLiteral("<title>") + escaped(title)
        + QStringLiteral("</title></head><body>") + body + QStringLiteral("</body></html>");
}

// The reference paragraph is added only when there is reference text.
QString notice(const manual_reference &page, const QString &headline, const QString &details, const QString &reference_text)
{
    QString body = QStringLiteral("<h1>") + escaped(page.title()) + QStringLiteral("</h1><p class=\"notice\">") + escaped(headline)
        + QStringLiteral("</p>") + details;
    if (!reference_text.isEmpty())
        body += QStringLiteral("<p class=\"reference\">The question's reference: ") + escaped(reference_text) + QStringLiteral("</p>");
    return document(page.title(), body);
}

// The text is not escaped here; callers build it with escaped, code or bold_list.
QString paragraph(const QString &text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

QString code(const QString &text)
{
    return QStringLiteral("<code>") + escaped(text) + QStringLiteral("</code>");
}

QString bold_list(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << QStringLiteral("<b>") + escaped(name) + QStringLiteral("</b>");
    return shown.join(QStringLiteral(", "));
}

// groff writes a whole document: what this program needs goes first into its head.
QString with_head_start(const QString &html)
{
    // The tag must be followed by whitespace or ">", so "<HEAD lang=en>" matches but "<header>"
    // does not. When groff's output has no head tag, head_start goes in front of the whole text,
    // ahead of any doctype.
    static const QRegularExpression head(QStringLiteral("<head(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = head.match(html);
    if (!found.hasMatch())
        return head_start + html;
    return html.left(found.capturedEnd()) + head_start + html.mid(found.capturedEnd());
}
} // namespace

// The bytes are read as UTF-8, so invalid sequences become replacement characters. With an 8 MiB
// cap the note says "8 MB". For HTML the note is appended after groff's whole document, closing
// tags included.
QString shown_manual_page(const man_page &page, const manual_reference &reference)
{
    const QString text = QString::fromUtf8(page.text);
    const QString cut_note = page.cut ? QStringLiteral("<p class=\"cut\">The page is longer than %1 MB and is shown up to there.</p>")
                                            .arg(man_output_cap / (1024 * 1024))
                                      : QString();
    if (page.format == manual_format::html)
        return with_head_start(text) + cut_note;
    return document(reference.title(), QStringLiteral("<pre class=\"manual_text\">") + escaped(text) + QStringLiteral("</pre>") + cut_note);
}

QString not_installed_notice(const manual_reference &page, const QString &reference_text, const package_finding &finding)
{
    QString details;
    // The cases are tried in order of usefulness: packages that can be installed, then an
    // installed package whose file is missing, then a search of apt's lists that found nothing,
    // and finally no search at all. Given available packages {a, b}, the text reads "one of the
    // packages a, b" and the command suggests only a, the first.
    if (!finding.available.isEmpty()) {
        details = paragraph((finding.available.size() == 1 ? QStringLiteral("It comes with the package ")
                                                            : QStringLiteral("It comes with one of the packages "))
                            + bold_list(finding.available) + QStringLiteral(". To install it: ")
                            + code(QStringLiteral("sudo apt install ") + finding.available.first()));
    } else if (!finding.installed.isEmpty()) {
        details = paragraph(QStringLiteral("It belongs to the package ") + bold_list(finding.installed)
                            + QStringLiteral(", which is installed, but the page's file is missing: this system may be set up to leave"
                                             " manual pages out when it installs packages (see ")
                            + code(QStringLiteral("/etc/dpkg/dpkg.cfg.d/")) + QStringLiteral(")."));
    } else if (finding.contents_read) {
        details = paragraph(QStringLiteral("No package in apt's lists of package files provides it."));
    } else {
        details = paragraph(QStringLiteral("Which package provides it cannot be found out on this computer without going online: the"
                                           " package manager here lists the files of installed packages only. Where apt-file is set"
                                           " up, this command tells: ")
                            + code(QStringLiteral("apt-file search ") + manual_page_file(page)));
    }
    return notice(page, QStringLiteral("This manual page is not installed on this computer."), details, reference_text);
}

QString failure_notice(const manual_reference &page, const QString &reference_text, const man_page &outcome)
{
    // The default case covers failed and any other outcome passed in. A 20000 ms cap is reported
    // as "20 seconds". man's message is escaped inside a code element and left out when it is
    // empty.
    switch (outcome.result) {
    case man_page::outcome::no_reader:
        return notice(page, QStringLiteral("The program man, which shows manual pages, is not installed on this computer."),
                      paragraph(QStringLiteral("It comes with the package <b>man-db</b>. To install it: ")
                                + code(QStringLiteral("sudo apt install man-db"))),
                      reference_text);
    case man_page::outcome::timed_out:
        return notice(page, QStringLiteral("man took longer than %1 seconds to show the page and was stopped.").arg(man_time_cap_ms / 1000),
                      QString(), reference_text);
    default:
        return notice(page, QStringLiteral("man could not show the page."),
                      outcome.problem.isEmpty() ? QString() : paragraph(QStringLiteral("It said: ") + code(outcome.problem)),
                      reference_text);
    }
}

QString opening_notice(const manual_reference &page)
{
    return document(page.title(), QStringLiteral("<p class=\"reference\">Opening the manual page ") + escaped(page.title())
                                      + QStringLiteral("...</p>"));
}
