#pragma once
// The HTML browser control of the question, answer, exhibit and diagram windows.
// Pages are written into the current document without a navigation; page elements call
// back into the program through click relays over a web channel.
#include "platform/html_form.h"
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWebEngineView>
#include <optional>
#include <vector>

class QWebChannel;

// A click on a page element that calls into a window: the element with this id calls the
// named public procedure of the target (a slot taking one QString) with the argument.
struct click_relay {
    QString element_id;
    QPointer<QObject> target;
    QByteArray procedure;
    QString argument;
};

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
    // Clears the document, writes the text as the whole new document, in one piece, and
    // attaches each click relay to its element where the page has one: one script. A
    // document without a title takes the control's accessible name as its title.
    void write_document(const QString &html, std::vector<click_relay> relays = {}, const QString &then_run = {});
    // The same script, reading first the form of the page it replaces, as read_form does.
    std::optional<html_form> read_form_and_write_document(const QString &html, std::vector<click_relay> relays);
    // Adds a stylesheet to the document on show, beside what was written (which stays as
    // written): the look of pages whose text is fixed.
    void add_style_sheet(const QString &css);
    // The text last written.
    const QString &written_document() const { return written_; }

    // The inputs of the form named "frm", read in one go; a page without that form reads
    // as a form without inputs. Nothing when the page does not answer in time.
    std::optional<html_form> read_form();
    // Clicks the place-th answer input (radio or check box, 1-based) as the user's click
    // would: a radio button is chosen, a check box turns over. Does not wait for the page,
    // so that it may run while the web engine hands a key back.
    void click_answer_input(int place);

    // For tests: tick or untick the place-th answer input (radio or check box, 1-based),
    // type into the text box, click an element. Return false when there is none.
    bool set_answer_input(int place, bool checked);
    bool set_text_input(const QString &text);
    bool click_element(const QString &element_id);

    // Prints the page under the document name, with the print dialog when asked; raises on
    // failure. A file gets the page as text; a printer gets it at its own resolution.
    void print_page(bool with_dialog, const QString &document_name);

    // Runs a script and waits for its result (up to a few seconds); an invalid result
    // when none came in time.
    QVariant evaluate(const QString &script);
    // Tests: how long a script's result is waited for.
    void set_script_timeout(int ms) { script_timeout_ms_ = ms; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class html_bridge;
    void fire_relay(int index);
    QVariant replace_document(const QString &form_reader, const QString &html, std::vector<click_relay> relays,
                              const QString &then_run = {});
    // A key the page's script leaves to the window (Enter in a form field) reaches the
    // window as the keys the page does not use do, once the page's handling is done. So
    // does Esc, which the web engine keeps to itself.
    void hand_back_key(const QString &key);

    QWebChannel *channel_;
    html_bridge *bridge_;
    std::vector<click_relay> relays_;
    QString written_;
    bool loading_ = false;
    int script_timeout_ms_ = 5000;
};

// Sets what the web engine needs before the application object exists.
void prepare_web_engine();
