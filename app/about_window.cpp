/*
 * Builds the About box: a drawn banner, a read-only pane of product details, and two buttons. The
 * constructor lays out the controls and wires the buttons. form_load later tries to swap in a
 * picture file, centres the window and fills the pane from test_descriptor. The support button
 * builds a mailto address from the same test_descriptor fields and hands it to the shell. Close
 * hides the form and unloads it by its own name. eventFilter moves keyboard focus from the pane to
 * Close.
 */
#include "app/about_window.h"
#include "app/artwork.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/maker.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

about_window::about_window() : form(window_names::about)
{
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    setFixedSize(px(5010), px(4875));

    Image1 = make<QLabel>(canvas, QStringLiteral("Image1"), 120, 0, 4800, 2055);
    Image1->setScaledContents(true);
    // The banner is drawn at the label's own size, so it fills the label without stretching.
    // setScaledContents only matters for a picture of another size, such as the one form_load
    // loads.
    Image1->setPixmap(about_picture(Image1->size()));
    Text1 = make<QPlainTextEdit>(canvas, QStringLiteral("Text1"), 120, 2160, 4815, 1095);
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    set_font(Text1, QStringLiteral("Courier New"), 8.25);
    set_back_color(Text1, QColor(255, 255, 225));
    Text1->setAccessibleName(QStringLiteral("Product details"));
    // This filter is what lets eventFilter see Text1's focus-in events; without it, focus could
    // rest in the text pane.
    Text1->installEventFilter(this);
    Command3 = make<QPushButton>(canvas, QStringLiteral("Command3"), 120, 3480, 2175, 495);
    Command3->setText(QStringLiteral("&E-Mail Support"));
    Command1 = make<QPushButton>(canvas, QStringLiteral("Command1"), 2760, 3480, 2175, 495);
    Command1->setText(QStringLiteral("&Close"));
    // As the default button, Close is pressed by Enter.
    Command1->setDefault(true);

    connect(Command3, &QPushButton::clicked, this, [this] {
        // A line end inside a mail address.
        const QString line_end = QStringLiteral("%0d%0a");
        // The body starts with six line ends of room for the question. Test name, version and part
        // number then follow, each on its own line. Fields are inserted as they are, unencoded.
        const QString address = QStringLiteral("mailto:") + support_mailbox() + QStringLiteral("?subject=Assistance Requested")
            + QStringLiteral("&BODY=Place question or comment here:") + line_end.repeated(6) + QStringLiteral("Test_Name=")
            + test_descriptor.test_title + line_end + QStringLiteral("Version:   ") + test_descriptor.release
            + QStringLiteral("   Check for new versions regularly.") + line_end + QStringLiteral("Part_Number=")
            + test_descriptor.catalogue_id + line_end;
        // Run under step(silent), as the exit routine runs its unloads while ignoring errors.
        step(silent, [&] { open_document(this, address, show_normal); });
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Hidden first, then unloaded by its registered name, so the next show builds a fresh box.
        hide();
        forms::unload(form_name());
    });
}

void about_window::form_load()
{
    // Under step(silent), so a failing picture load does not stop the centring and text below.
    step(silent, [this] { Image1->setPixmap(load_picture(QStringLiteral("oemsplash.gif"))); });
    centre_window(this);
    // One heading line and five detail lines, each ended by crlf. The pane is shorter than the
    // text, hence the always-on scroll bar and "(scroll down)".
    Text1->setPlainText(QStringLiteral("PRODUCT DETAILS:  (scroll down)") + crlf + QStringLiteral("Part Number: ") + test_descriptor.catalogue_id
                        + crlf + QStringLiteral("Prod Name: ") + test_descriptor.test_name + crlf + QStringLiteral("Version:   ")
                        + test_descriptor.release + crlf + QStringLiteral("Test Name: ") + test_descriptor.test_title + crlf
                        + QStringLiteral("E-mail:    ") + test_descriptor.author_email + crlf);
}

bool about_window::eventFilter(QObject *watched, QEvent *event)
{
    // Whenever Text1 gains focus, focus goes on to Close. The event still passes to the base
    // filter.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Command1->setFocus();
    return form::eventFilter(watched, event);
}
