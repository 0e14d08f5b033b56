#pragma once
// The manual-page window: a page of the system's own manual as man shows it, with zoom,
// find (Ctrl+F) and Close; or, for a page that is not installed, where it would come from.
#include "manual_pages/man_command.h"
#include "platform/forms.h"
#include <QPointer>
#include <QTemporaryDir>

class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineView;

class manual_page_window : public form {
    Q_OBJECT
public:
    manual_page_window();

public slots:
    // Shows the page ("name(section)"), the reference text beside it when it is not
    // installed. Opened over a modal window, the window is modal over it, and goes with it.
    void show_page(const QString &page, const QString &reference_text);

private:
    void show_over_window_in_use();
    void show_document(const QString &html);
    int columns() const;
    void find(bool backwards);
    void zoom_by(int steps);

    QWebEngineView *page_view;
    QLabel *lbl_status, *lbl_find, *lbl_find_result;
    QLineEdit *txt_find;
    QPushButton *cmd_find_previous, *cmd_find_next, *cmd_zoom_out, *cmd_zoom_in, *cmd_close;

    QTemporaryDir folder_; // man runs here, and the documents shown are written here
    int documents_ = 0;
    QString shown_file_;
    int requests_ = 0;
    int zoom_step_;
    QPointer<QWidget> owner_;
};
