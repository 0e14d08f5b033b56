/*
 * Builds the welcome screen and runs the program's start-up sequence in its form_load. The
 * constructor lays labels and picture buttons over a drawn background. It wires the buttons to
 * setup, help, About and exit, and the links to the shell. form_load shows the loading window and
 * picks the bank. It derives app_state and test_descriptor values, unloads stale windows, fills
 * the labels, and finally shows the screen. Each step runs under the welcome_load log context.
 * Hovering a button shows its pressed picture, and moving over the background restores all four.
 */
#include "app/welcome_window.h"
#include "app/artwork.h"
#include "app/shell_actions.h"
#include "app/startup.h"
#include "quiz/session.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/maker.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QApplication>

namespace {
// The welcome screen's labels are in the design's sans-serif face.
vb_label *welcome_label(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                        double points, bool bold = false)
{
    vb_label *label = make_label(parent, name, left, top, width, height, caption);
    set_font(label, QStringLiteral("MS Sans Serif"), points, bold);
    return label;
}

picture_button *make_picture_button(QWidget *parent, const QString &name, int left, int top, int width, int height,
                                    const QString &caption)
{
    // The normal picture is drawn now. The pressed one is passed as a function, so it is only
    // drawn when first shown.
    auto *button = make<picture_button>(parent, name, left, top, width, height);
    button->setAccessibleName(caption);
    const QSize size = button->size();
    button->set_pictures(button_picture(caption, size, false), [caption, size] { return button_picture(caption, size, true); });
    return button;
}
} // namespace

welcome_window::welcome_window() : form(window_names::welcome)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    set_back_color(canvas, Qt::white);
    setFixedSize(px(9165), px(7395));

    Image1 = make<picture_box>(canvas, QStringLiteral("Image1"), 0, 0, 11250, 8745);
    // Drawn at the box's own size, which also picks its cache key.
    Image1->setPixmap(welcome_background(Image1->size()));

    Label6 = welcome_label(canvas, QStringLiteral("Label6"), 480, 2880, 8415, 375, QStringLiteral("Practice test for:"), 9.75);
    Label6->setAlignment(Qt::AlignCenter);
    test_name = welcome_label(canvas, QStringLiteral("test_name"), 480, 3240, 8415, 855, QString(), 18, true);
    test_name->setAlignment(Qt::AlignCenter);
    test_name->setWordWrap(true);
    set_fore_color(test_name, vb_color(0xFF0000));
    txtTestDescription = welcome_label(canvas, QStringLiteral("txtTestDescription"), 480, 4080, 8295, 735, QString(), 9.75);
    txtTestDescription->setAlignment(Qt::AlignCenter);
    txtTestDescription->setWordWrap(true);
    // A fixed caption, so the label is not kept.
    welcome_label(canvas, QStringLiteral("lblLabels(2)"), 3240, 4920, 1080, 255, QStringLiteral("Written by"), 9.75);
    author_name2 = welcome_label(canvas, QStringLiteral("author_name2"), 4320, 4920, 2535, 255, QString(), 9.75);
    auto *Label5 = welcome_label(canvas, QStringLiteral("Label5"), 8160, 2040, 975, 255, QStringLiteral("Release"), 8.25);
    Label5->setAlignment(Qt::AlignCenter);
    lRelease = welcome_label(canvas, QStringLiteral("lRelease"), 8160, 2280, 975, 255, QString(), 9.75, true);
    lRelease->setAlignment(Qt::AlignCenter);

    cmd_start_real = make_picture_button(canvas, QStringLiteral("cmd_start_real"), 3840, 6000, 1815, 735, QStringLiteral("Start"));
    set_font(cmd_start_real, QStringLiteral("MS Sans Serif"), 9.75, true);
    help_command = make_picture_button(canvas, QStringLiteral("help_command"), 8040, 5400, 975, 375, QStringLiteral("Help"));
    About = make_picture_button(canvas, QStringLiteral("About"), 8040, 5880, 975, 375, QStringLiteral("About"));
    Command1 = make_picture_button(canvas, QStringLiteral("Command1"), 8040, 6360, 975, 375, QStringLiteral("Exit"));
    set_font(Command1, QStringLiteral("MS Sans Serif"), 12, true);

    Label7 = welcome_label(canvas, QStringLiteral("Label7"), 120, 5520, 2535, 1935, QString(), 8.25);
    Label7->setCursor(Qt::PointingHandCursor);
    // The hot area shows nothing of its own: its name says where it leads.
    Label7->setAccessibleName(QStringLiteral("Money-back guarantee"));
    lblFeedback = welcome_label(canvas, QStringLiteral("lblFeedback"), 7080, 5160, 855, 495, QStringLiteral("Submit Feedback"), 8.25, true);
    set_font(lblFeedback, QStringLiteral("MS Sans Serif"), 8.25, true, true);
    lblFeedback->setAlignment(Qt::AlignCenter);
    lblFeedback->setWordWrap(true);
    set_fore_color(lblFeedback, vb_color(0xFF0000));
    // Hidden until form_load finds this test has been run more than three times.
    lblFeedback->hide();
    lblEULALink = welcome_label(canvas, QStringLiteral("lblEULALink"), 8280, 6960, 975, 255, QStringLiteral("EULA"), 8.25, true);
    set_font(lblEULALink, QStringLiteral("Verdana"), 8.25, true, true);
    set_fore_color(lblEULALink, vb_color(0xFF0000));
    lblEULALink->setCursor(Qt::PointingHandCursor);
    for (vb_label *link : {Label7, lblFeedback, lblEULALink})
        link->act_as_link();

    connect(cmd_start_real, &QPushButton::clicked, this, [this] { step(silent, [&] { start_quiz_click_sub(); }); });
    connect(help_command, &QPushButton::clicked, this,
            [this] { step(silent, [&] { open_document(this, QStringLiteral("kelvo.chm"), show_normal); }); });
    connect(About, &QPushButton::clicked, this, [] {
        // Unloading first means each click shows a freshly loaded About box, whose form_load
        // refills the details.
        step(silent, [] { forms::unload(window_names::about); });
        step(silent, [] { forms::show(window_names::about); });
    });
    // end_program does not return.
    connect(Command1, &QPushButton::clicked, this, [] { end_program(); });
    connect(Label7, &vb_label::clicked, this, [this] {
        step(silent, [&] { open_document(this, maker_site() + QStringLiteral("/legal/money_back_guaran.htm"), show_normal); });
    });
    // "file://" and the absolute program folder make the file address of the agreement.
    connect(lblEULALink, &vb_label::clicked, this, [this] {
        step(silent, [&] { open_document(this, eula_address(app_state.app_dir), show_maximised); });
    });
    connect(lblFeedback, &vb_label::clicked, this, [] { submit_feedback(); });
    connect(lblFeedback, &vb_label::mouse_moved, this, [this] { lblFeedback->setCursor(Qt::PointingHandCursor); });
    // Moving onto the background undoes the hover look of whichever button the pointer just left.
    connect(Image1, &picture_box::mouse_moved, this, [this] { restore_button_pictures(); });
    for (picture_button *button : picture_buttons())
        connect(button, &picture_button::mouse_moved, button, &picture_button::show_pressed_picture);
}

QList<picture_button *> welcome_window::picture_buttons() const
{
    return {cmd_start_real, help_command, About, Command1};
}

void welcome_window::restore_button_pictures()
{
    for (picture_button *button : picture_buttons())
        button->restore_picture();
}

void welcome_window::form_load()
{
    using log_contexts::welcome_load;
    step(welcome_load, [] {
        // Shown and repainted at once, since the steps below run before the event loop gets a
        // chance to paint.
        form *wait = forms::get(window_names::loading);
        centre_window(wait);
        wait->show();
        wait->repaint();
    });
    step(welcome_load, [] { app_state.app_dir = program_folder(); });
    // Must run before the next step, which reads the media_archive it sets.
    step(welcome_load, [] { select_bank(); });
    step(welcome_load, [] {
        // An archive named "abc.dat" gives bank_name "abc" and qc_email "qc_abc@" plus the maker's
        // domain. Every ".dat" in the name is removed, not only a trailing one.
        app_state.bank_name = QString(app_state.media_archive).remove(QStringLiteral(".dat"));
        app_state.qc_email = QStringLiteral("qc_") + app_state.bank_name + QLatin1Char('@') + maker_mail_domain();
    });
    step(welcome_load, [this] { Image1->setPixmap(load_picture(QStringLiteral("oemsplash.jpg"))); });
    step(welcome_load, [] { forms::unload(window_names::results); });
    step(welcome_load, [this] {
        // Hidden with a wait cursor while the bank is numbered; the screen is shown again near the
        // end.
        hide();
        setCursor(Qt::WaitCursor);
    });
    // Rounds the count down to a multiple of four: 203/4.0 = 50.75 → 50 → 200. It runs before the
    // bank is numbered and before quiz_length is set.
    step(welcome_load, [] { test_descriptor.question_count = int_part(test_descriptor.question_count / 4.0) * 4; });
    step(welcome_load, [] { test_descriptor.catalogue_id = test_descriptor.test_id; });
    step(welcome_load, [this] {
        txtTestDescription->setText(test_descriptor.description);
        lRelease->setText(test_descriptor.release);
    });
    step(welcome_load, [] { number_bank_into_quizzes(); });
    step(welcome_load, [] { forms::unload(window_names::question); });
    step(welcome_load, [] {
        // Hidden before unloading, so the window disappears even if the unload fails.
        forms::hide(window_names::loading);
        forms::unload(window_names::loading);
    });
    step(welcome_load, [this] { cmd_start_real->show(); });
    step(welcome_load, [this] {
        test_name->setText(test_descriptor.test_title);
        setWindowTitle(QStringLiteral(" Practice Test for: ") + test_descriptor.test_title);
        author_name2->setText(test_descriptor.feedback_email);
        Label6->setText(QStringLiteral(" Practice Test for:"));
    });
    step(welcome_load, [this] {
        // The link appears from the fourth run of this test on. Its caption changes once the
        // survey is marked done.
        if (val(get_setting(keys::num_times, test_descriptor.test_id)) > 3) {
            lblFeedback->show();
            if (get_setting(keys::survey_done, test_descriptor.test_id) == QLatin1String("yes"))
                lblFeedback->setText(QStringLiteral("Update Feedback"));
        }
    });
    // After the rounding above this divides exactly, e.g. 200 → 50.
    step(welcome_load, [] { quiz.quiz_length = int_part(test_descriptor.question_count / 4.0); });
    step(welcome_load, [this] {
        repaint();
        unsetCursor();
        centre_window(this);
        show();
    });
    step(welcome_load, [this] { cmd_start_real->setFocus(); });
    step(welcome_load, [] {
        // A relative path, so it probes the current folder. An existing probe file skips the test.
        const QString probe = QStringLiteral("file.wrt");
        if (file_exists(probe))
            return;
        // Writes the probe, then checks it exists. Only a missing file afterwards brings up the
        // permissions message.
        step(silent, [&] { replace_file(probe, (QStringLiteral("TEST") + crlf).toLatin1()); });
        if (!file_exists(probe))
            message_box(QStringLiteral("You do not appear to have file system permissions.  Please log off and log on as administrator."),
                        buttons::ok, QStringLiteral("File Permissions"));
    });
    step(welcome_load, [this] {
        // A command line starting with these four characters skips the welcome screen and opens
        // the flash cards.
        if (command_line().left(4) != QLatin1String("aaaa"))
            return;
        app_state.flash_card_start = 1;
        hide();
        forms::show(window_names::flash_cards);
    });
    step(welcome_load, [this] {
        // Runs last, after the screen is shown: each button's current normal picture becomes the
        // one restore_picture returns to.
        for (picture_button *button : picture_buttons())
            button->set_restore_picture(button->normal_picture());
    });
}

void welcome_window::form_activate()
{
    step(log_contexts::welcome_activate, [this] {
        // Focus goes to Start only while this window is active and Start is visible.
        if (isActiveWindow() && cmd_start_real->isVisible())
            cmd_start_real->setFocus();
    });
}

void welcome_window::form_unload()
{
    using namespace window_names;
    // Unloads the windows started from this screen; each is in its own step, so one failure does
    // not stop the others.
    for (const QString &name : {question, setup, results, exhibit, diagram})
        step(silent, [&] { forms::unload(name); });
    QApplication::restoreOverrideCursor();
}

void welcome_window::start_quiz_click_sub()
{
    using log_contexts::start_quiz_click_sub;
    // Hidden, centred, then shown, so the setup window reappears centred even if it was already
    // visible.
    step(start_quiz_click_sub, [] {
        form *setup = forms::get(window_names::setup);
        setup->hide();
        centre_window(setup);
        setup->show();
    });
    // Hidden only after setup is shown, so one of the two screens is always up.
    step(start_quiz_click_sub, [this] { hide(); });
}
