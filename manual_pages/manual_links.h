#pragma once
// What a window needs to offer the manual pages a question's reference names: the pages,
// links to them in a live page, a line of links for a window of text, and the opening of one.
#include <QLabel>
#include <QString>
#include <QStringList>

// The pages the reference text names, as "name(section)" in the order written.
QStringList manual_pages_in(const QString &reference_text);

// A script for the live document of a page that shows the reference text: in the last text
// of the document that holds it, each page it names becomes a link with the id
// manual_link_id(1), manual_link_id(2) ... in order, and the links get their look. The
// document's text stays as written. The script's result is the number of links made.
QString manual_link_script(const QString &reference_text);
QString manual_link_id(int place);

// Opens the page ("name(section)") in the manual-page window; the reference text shows
// there when the page is not installed. Anything else than one page's name is ignored.
void open_manual_page(const QString &page, const QString &reference_text);

// A line of links to the pages a reference names, each opening its page.
class manual_links_label : public QLabel {
    Q_OBJECT
public:
    explicit manual_links_label(QWidget *parent);
    // Shows the links to the pages the reference text names; hidden when it names none.
    void show_reference(const QString &reference_text);

private:
    QString reference_;
};
