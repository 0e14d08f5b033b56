#include "runner/answer_window.h"
#include "runner/answer_display.h"
#include "runner/answer_page.h"
#include "runner/page_theme.h"
#include "runner/page_zoom.h"
#include "runner/question_page.h"
#include "manual_pages/manual_links.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/event_wait.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_names.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {
constexpr int design_width = 9450;
// The answer page's text is fixed; its look comes beside it, as the question page's comes
// from its prefix file. The page's own font size and family stay in force.
const QString answer_page_look = QStringLiteral(
    "html { background: #f4f7fb; }"
    "body { max-width: 52em; margin: 10px auto; padding: 14px 22px; background: #ffffff; color: #1c2430;"
    " line-height: 1.45; border-radius: 6px; box-shadow: 0 1px 4px rgba(16, 42, 84, 0.18); }"
    "hr { border: 0; border-top: 1px solid #c9d4e3; margin: 1.2em 0; }"
    "a { color: #14548c; } img { max-width: 100%; }"
    // Command output keeps its columns: monospace at the page's own size, scrolled sideways
    // inside the page when a line is wider than the page, wrapped on paper.
    "pre { font-family: \"DejaVu Sans Mono\", \"Liberation Mono\", monospace; font-size: 0.85em; line-height: 1.3;"
    " margin: 0.6em 0; padding: 0.4em 0.6em; background: #f4f7fb; border-radius: 4px; overflow-x: auto; }"
    "@media print { pre { white-space: pre-wrap; overflow-wrap: anywhere; overflow: visible; } }"
    // On paper the page is the sheet: no card on a tinted ground.
    "@media print { html { background: none; } body { max-width: none; margin: 0; padding: 0; box-shadow: none; } }");
constexpr int design_height = 6645;

} // namespace

answer_window::answer_window() : form(window_names::answer)
{
    setWindowTitle(QStringLiteral("The Answer"));
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    set_back_color(canvas, vb_color(0x00AB762E));
    Text1 = make<html_view>(canvas, QStringLiteral("Text1"), 120, 120, 9255, 5415);
    Text1->setAccessibleName(QStringLiteral("Answer and explanation"));
    Frame1 = make<QWidget>(canvas, QStringLiteral("Frame1"), 98, 5520, 9255, 1095);
    Command1 = make<QPushButton>(Frame1, QStringLiteral("Command1"), 120, 240, 3615, 375);
    Command1->setText(QStringLiteral("&E-mail feedback to author"));
    webcmd = make<QPushButton>(Frame1, QStringLiteral("webcmd"), 120, 600, 3615, 375);
    webcmd->setText(QStringLiteral("&Jump to WEB Link"));
    webcmd->hide();
    Command2 = make<QPushButton>(Frame1, QStringLiteral("Command2"), 4080, 360, 1095, 495);
    Command2->setText(QStringLiteral("&Print"));
    Closeb = make<QPushButton>(Frame1, QStringLiteral("Closeb"), 7080, 360, 2055, 495);
    Closeb->setText(QStringLiteral("&Close"));
    set_font(Closeb, QStringLiteral("MS Sans Serif"), 8.25, true);
    // Enter presses the button that has the focus; the window opens with it on Close.
    for (QPushButton *button : {Command1, webcmd, Command2, Closeb})
        button->setAutoDefault(true);
    Closeb->setFocus();
    resize(px(design_width), px(design_height));

    connect(Command1, &QPushButton::clicked, this, [this] {
        step(silent, [this] {
            const QString user = quiz.mail_type == QLatin1String("outlook") ? QString() : get_setting(keys::email);
            open_document(this, feedback_address(current_record, quiz.mail_type, user), show_normal);
        });
    });
    connect(webcmd, &QPushButton::clicked, this, [this] { step(silent, [this] { open_document(this, quiz.jump_url, show_normal); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Closeb, &QPushButton::clicked, this, [this] { hide(); });
    qApp->installEventFilter(this);
}

void answer_window::form_load()
{
    width_gap = design_width - twips(Text1->width());
    height_gap = design_height - twips(Text1->height());
    // The design size is below the least size: the window grows to it before it is first shown.
    form_resize();
}

bool answer_window::eventFilter(QObject *watched, QEvent *event)
{
    // The zoom keys zoom the page, as in the question window, for the same student, wherever
    // the focus is: taken before the web engine, which hands unused keys back only later.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::KeyPress && widget && widget->window() == this) {
        if (const std::optional<double> zoom = take_zoom_key(*static_cast<QKeyEvent *>(event), Text1->zoomFactor(), quiz.student_name)) {
            Text1->setZoomFactor(*zoom);
            return true;
        }
    }
    return form::eventFilter(watched, event);
}

void answer_window::keyPressEvent(QKeyEvent *event)
{
    // Esc closes, and so does Enter wherever no button takes it (the page). Keys the page
    // leaves unused come from inside the web engine's input handling: the window closes
    // once that is over.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        run_after_event(this, [this] { Closeb->click(); });
        return;
    }
    form::keyPressEvent(event);
}

void answer_window::form_resize()
{
    if (width_gap == 0)
        return;
    const int height = std::max(twips(this->height()), 6960);
    const int width = std::max(twips(this->width()), 9540);
    // A window enlarged here is laid out at once: no second resize event need come.
    if (height != twips(this->height()) || width != twips(this->width()))
        resize(px(width), px(height));
    place(Text1, 120, 120, width - width_gap, height - height_gap);
    place(Frame1, (width - twips(Frame1->width())) / 2, height - 1125, twips(Frame1->width()), twips(Frame1->height()));
}

void answer_window::set_wow_explanation_html(const QString &content)
{
    step(silent, [] { app_state.font_size = page_font_size(app_state.font_size); });
    step(silent, [this] { Text1->setZoomFactor(read_page_zoom(quiz.student_name)); });
    const QString page = build_answer_page(content, current_record);
    step(silent, [this] { Text1->navigate_and_wait(QStringLiteral("FILE://") + app_state.media_dir + QStringLiteral("blank.htm"), 2000); });
    step(silent, [&] {
        std::vector<click_relay> relays;
        for (int n = 1; n <= 3; ++n)
            relays.push_back({QStringLiteral("Exhibit%1").arg(n), this, "HTML_Click1", QString::number(n)});
        // The pages the reference names open in the manual-page window; the page's text
        // stays as written, the links are laid over it in the live document.
        reference_ = current_record.reference;
        const QStringList pages = manual_pages_in(reference_);
        for (int i = 0; i < pages.size(); ++i)
            relays.push_back({manual_link_id(i + 1), this, "manual_page_click", pages[i]});
        Text1->write_document(app_state.page_head + page + QStringLiteral("</body></html>"), std::move(relays),
                              manual_link_script(reference_));
    });
    step(silent, [this] { Text1->add_style_sheet(answer_page_look + answer_page_theme()); });
}

void answer_window::manual_page_click(const QString &page)
{
    step(silent, [&] { open_manual_page(page, reference_); });
}

void answer_window::show_web_link(const QString &content)
{
    const QString address = find_web_address(content);
    webcmd->setVisible(!address.isEmpty());
    if (!address.isEmpty())
        quiz.jump_url = address;
}

void answer_window::HTML_Click1(const QString &argument)
{
    if (argument != QLatin1String("1") && argument != QLatin1String("2") && argument != QLatin1String("3"))
        return;
    step(silent, [&] { open_document(this, app_state.media_dir + current_record.exhibit[argument.toInt()], show_normal); });
}

void answer_window::Command2_Click()
{
    try {
        Text1->print_page(true, test_descriptor.catalogue_id + QStringLiteral(" Question ") + plain(current_record.qid));
    } catch (const app_error &) {
        message_box(QStringLiteral("Printing Error - 15DEC02."), buttons::ok, QStringLiteral("Printing Error"));
    }
}

void show_answer(answer_display how)
{
    step(silent, [] { current_record = question_table[quiz.current_question]; });
    QString content;
    step(silent, [&] {
        const answer_content built = build_answer_content(current_record);
        content = built.text;
        if (built.verdict != 0)
            quiz.answer_verdict = built.verdict;
    });
    step(silent, [] { forms::unload(window_names::answer); });
    auto *window = static_cast<answer_window *>(forms::get(window_names::answer));
    window->set_wow_explanation_html(content);
    window->show_web_link(content);
    centre_window(window);
    if (how == answer_display::printed) {
        window->Command2_Click();
        window->hide();
        return;
    }
    forms::show_modal(window_names::answer);
    step(silent, [] { forms::unload(window_names::answer); });
}

