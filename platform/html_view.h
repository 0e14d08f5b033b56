#pragma once
// The HTML browser control of the question, answer, exhibit and diagram windows.
// Pages are written into the current document without a navigation; page elements call
// back into the program through click relays over a web channel.
#include "platform/html_form.h"
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWebEngineView>
#include <vector>

class QWebChannel;

class html_bridge;

class html_view : public QWebEngineView {
    Q_OBJECT
public:
    explicit html_view(QWidget *parent);
    ~html_view() override;

    // Navigates to an address; "FILE://" addresses and bare paths name local files.
    void navigate(const QString &address);
    // Navigates, then processes events until the document is complete or the time is up.
    void navigate_and_wait(const QString &address, int timeout_ms);
    // True from a navigation until its document is complete.
    bool busy() const { return loading_; }
    // Clears the document and writes the text as the whole new document, in one piece; a
    // document without a title takes the control's accessible name as its title.
    void write_document(const QString &html);
    // Adds a stylesheet to the document on show, beside what was written (which stays as
    // written): the look of pages whose text is fixed.
    void add_style_sheet(const QString &css);
    // The text last written with write_document.
    const QString &written_document() const { return written_; }

    // Looks up the element with the id; when found, its click calls the named public
    // procedure of the target (a slot taking one QString) with the argument.
    bool attach_click_relay(const QString &element_id, QObject *target, const char *procedure, const QString &argument);

    // The inputs of the form named "frm", read in one go.
    html_form read_form();
    // Clicks the place-th answer input (radio or check box, 1-based) as the user's click
    // would: a radio button is chosen, a check box turns over. Does not wait for the page,
    // so that it may run while the web engine hands a key back.
    void click_answer_input(int place);

    // For tests: tick or untick the place-th answer input (radio or check box, 1-based),
    // type into the text box, click an element. Return false when there is none.
    bool set_answer_input(int place, bool checked);
    bool set_text_input(const QString &text);
    bool click_element(const QString &element_id);

    // Prints the page, with the print dialog when asked; raises on failure.
    void print_page(bool with_dialog);

    // Runs a script and waits for its result (up to a few seconds).
    QVariant evaluate(const QString &script);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class html_bridge;
    struct relay {
        QPointer<QObject> target;
        QByteArray procedure;
        QString argument;
    };
    void fire_relay(int index);
    // A key the page's script leaves to the window (Enter in a form field) reaches the
    // window as the keys the page does not use do, once the page's handling is done. So
    // does Esc, which the web engine keeps to itself.
    void hand_back_key(const QString &key);

    QWebChannel *channel_;
    html_bridge *bridge_;
    std::vector<relay> relays_;
    QString written_;
    bool loading_ = false;
};

// Sets what the web engine needs before the application object exists.
void prepare_web_engine();
