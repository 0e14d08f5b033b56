/*
 * The manual-page window is a web view that shows one written document at a time, with a status
 * line, a find row and zoom buttons. show_page parses the title, shows the window (over any modal
 * window), reads the page through man, looks up the providing package when the page is missing,
 * and turns the result into HTML. show_document writes that HTML to a numbered file in the
 * window's temporary folder and loads it, waiting up to load_wait_ms. A request counter lets a
 * later show_page call, made while an earlier one is still working, replace it. The zoom step is
 * shared by the view, the column count passed to man and the enabled state of the zoom buttons.
 */
#include "manual_pages/manual_page_window.h"
#include "manual_pages/manual_page_html.h"
#include "manual_pages/package_lookup.h"
#include "platform/event_wait.h"
#include "platform/geometry.h"
#include "platform/shell.h"
#include "platform/window_names.h"
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <array>

namespace {
// The zoom steps the window moves through; normal_zoom is the index of 1.0.
constexpr std::array zoom_factors{0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int normal_zoom = 4;
constexpr int load_wait_ms = 10000;

// man's output is shown as untrusted content: no scripts, no bridge to the program, no
// window of its own. Its links to its own headings work; a web or mail address a page
// links to goes to the desktop's programs; nothing else is followed.
class manual_web_page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Typed navigation is what the window's own load() calls produce, so only local files are
    // allowed. Reloads, form posts and redirects are refused. A link within the same document,
    // such as "#DESCRIPTION" in page3.html, matches once fragments are removed and is followed. An
    // http, https or mailto link is handed to the desktop and still refused in the view. A back or
    // forward move to another document is refused.
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool) override
    {
        if (type == NavigationTypeTyped)
            return url.isLocalFile(); // the documents this window writes
        if (type != NavigationTypeLinkClicked && type != NavigationTypeBackForward)
            return false;
        if (url.matches(this->url(), QUrl::RemoveFragment))
            return true;
        if (type == NavigationTypeLinkClicked
            && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto")))
            open_document(nullptr, url.toString(), show_normal);
        return false;
    }
    // Console messages from the page are dropped.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

QPushButton *make_command(QWidget *parent, const QString &name, const QString &caption, const QString &accessible_name)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible_name);
    button->setAutoDefault(false);
    return button;
}

QLabel *make_text(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The default case covers no_reader, failed and timed_out alike.
QString status_of(const man_page &page, const manual_reference &reference)
{
    switch (page.result) {
    case man_page::outcome::shown:
        return page.format == manual_format::html
            ? QStringLiteral("%1 from the manual installed on this computer").arg(reference.title())
            : QStringLiteral("%1 from the manual installed on this computer, as plain text (groff's HTML output, Debian package groff,"
                             " is not installed)")
                  .arg(reference.title());
    case man_page::outcome::not_installed:
        return QStringLiteral("%1 is not installed on this computer").arg(reference.title());
    default:
        return QStringLiteral("man could not show %1").arg(reference.title());
    }
}
} // namespace

// The zoom starts at normal_zoom, which is 1.0.
manual_page_window::manual_page_window() : form(window_names::manual_page), zoom_step_(normal_zoom)
{
    setWindowTitle(QStringLiteral("Manual Page"));
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    auto *outer = new QVBoxLayout(canvas);

    page_view = new QWebEngineView(canvas);
    page_view->setObjectName(QStringLiteral("page_view"));
    page_view->setAccessibleName(QStringLiteral("Manual page"));
    page_view->setContextMenuPolicy(Qt::NoContextMenu);
    auto *page = new manual_web_page(page_view);
    // Scripts, remote loads from local files and plugins are all turned off on the page before it
    // goes into the view.
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    page_view->setPage(page);
    outer->addWidget(page_view, 1);

    lbl_status = make_text(canvas, QStringLiteral("lbl_status"));
    lbl_status->setWordWrap(true);
    outer->addWidget(lbl_status);

    auto *row = new QHBoxLayout;
    lbl_find = make_text(canvas, QStringLiteral("lbl_find"));
    lbl_find->setText(QStringLiteral("&Find:"));
    lbl_find->setTextFormat(Qt::AutoText);
    txt_find = new QLineEdit(canvas);
    txt_find->setObjectName(QStringLiteral("txt_find"));
    txt_find->setAccessibleName(QStringLiteral("Find in the page"));
    txt_find->setClearButtonEnabled(true);
    lbl_find->setBuddy(txt_find);
    cmd_find_previous = make_command(canvas, QStringLiteral("cmd_find_previous"), QStringLiteral("&Previous"), QStringLiteral("Find previous"));
    cmd_find_next = make_command(canvas, QStringLiteral("cmd_find_next"), QStringLiteral("&Next"), QStringLiteral("Find next"));
    lbl_find_result = make_text(canvas, QStringLiteral("lbl_find_result"));
    // The minimum width fits "9999 of 9999", so the row does not shift as the count changes.
    lbl_find_result->setMinimumWidth(QFontMetrics(lbl_find_result->font()).horizontalAdvance(QStringLiteral("9999 of 9999")));
    cmd_zoom_out = make_command(canvas, QStringLiteral("cmd_zoom_out"), QStringLiteral("Zoom &Out"), QStringLiteral("Zoom out"));
    cmd_zoom_in = make_command(canvas, QStringLiteral("cmd_zoom_in"), QStringLiteral("Zoom &In"), QStringLiteral("Zoom in"));
    cmd_close = make_command(canvas, QStringLiteral("cmd_close"), QStringLiteral("&Close"), QStringLiteral("Close"));
    for (QWidget *w : std::initializer_list<QWidget *>{lbl_find, txt_find, cmd_find_previous, cmd_find_next, lbl_find_result})
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{cmd_zoom_out, cmd_zoom_in, cmd_close})
        row->addWidget(w);
    outer->addLayout(row);

    connect(txt_find, &QLineEdit::textChanged, this, [this] { find(false); });
    // Shift+Enter in the field searches backwards.
    connect(txt_find, &QLineEdit::returnPressed, this, [this] { find(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(cmd_find_next, &QPushButton::clicked, this, [this] { find(false); });
    connect(cmd_find_previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(cmd_zoom_in, &QPushButton::clicked, this, [this] { zoom_by(1); });
    connect(cmd_zoom_out, &QPushButton::clicked, this, [this] { zoom_by(-1); });
    connect(cmd_close, &QPushButton::clicked, this, [this] { forms::unload(form_name()); });
    connect(page, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult &result) {
        // An empty field clears the result. Otherwise the label shows "Not found", or the active
        // match and the total, such as "3 of 12".
        if (txt_find->text().isEmpty())
            lbl_find_result->clear();
        else if (result.numberOfMatches() == 0)
            lbl_find_result->setText(QStringLiteral("Not found"));
        else
            lbl_find_result->setText(QStringLiteral("%1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
    });
    // The page view is displayed again at each load; the zoom stays as chosen.
    connect(page_view, &QWebEngineView::loadFinished, this, [this] { page_view->setZoomFactor(zoom_factors[zoom_step_]); });

    const auto shortcut = [this](const QKeySequence &keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Find, [this] {
        txt_find->setFocus(Qt::ShortcutFocusReason);
        txt_find->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { find(false); });
    shortcut(QKeySequence::FindPrevious, [this] { find(true); });
    shortcut(QKeySequence::ZoomIn, [this] { zoom_by(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom_by(1); });
    shortcut(QKeySequence::ZoomOut, [this] { zoom_by(-1); });
    // Ctrl+0 steps by the distance back to normal: from step 7 this calls zoom_by(-3), which lands
    // on 4 and also updates the buttons.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom_by(normal_zoom - zoom_step_); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { forms::unload(form_name()); });

    // Without a primary screen, 1280×800 is assumed. The window gets at most 960×760 and at most
    // nine tenths of the available area: on 1366×768 that is 960×691.
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(std::min(960, screen.width() * 9 / 10), std::min(760, screen.height() * 9 / 10));
}

void manual_page_window::show_page(const QString &page, const QString &reference_text)
{
    // Titles that are not exactly one page are ignored, as in open_manual_page.
    const std::optional<manual_reference> reference = parse_manual_title(page);
    if (!reference)
        return;
    // A page asked for while this one is being read takes its place.
    const int request = ++requests_;
    // alive detects the window being deleted while man runs or a load is awaited. superseded also
    // stops a call once the window is unloaded or a newer request has taken the count.
    QPointer<manual_page_window> alive(this);
    const auto superseded = [&] { return !alive || is_unloaded() || request != requests_; };
    setWindowTitle(QStringLiteral("%1 - Manual Page").arg(reference->title()));
    lbl_status->setText(QStringLiteral("Opening the manual page %1...").arg(reference->title()));
    // The web view sets up its drawing with its first document, which on some displays
    // makes the window anew: that is done before the window is first shown, so that the
    // window shown is the one its modality was given to.
    if (documents_ == 0)
        show_document(opening_notice(*reference));
    show_over_window_in_use();

    // The column count is taken at the view's current width and zoom, so man lays out the text to
    // fit what is on screen.
    const man_page shown = read_manual_page(*reference, columns(), folder_.path());
    if (superseded())
        return;
    QString document;
    if (shown.result == man_page::outcome::shown) {
        document = shown_manual_page(shown, *reference);
    } else if (shown.result == man_page::outcome::not_installed) {
        lbl_status->setText(QStringLiteral("Looking for the package that provides %1...").arg(reference->title()));
        const package_finding finding = find_providing_package(*reference);
        // The package lookup can take a while too, so the checks are repeated before its result is
        // used.
        if (superseded())
            return;
        document = not_installed_notice(*reference, reference_text, finding);
    } else {
        document = failure_notice(*reference, reference_text, shown);
    }
    // The status is set before the document is loaded, so a write failure in show_document
    // replaces it with its own message.
    lbl_status->setText(status_of(shown, *reference));
    show_document(document);
}

// When the active modal widget is this window, made modal earlier, the owner it already has is
// kept. Qt takes on a new modality only when a window is shown, so the window is hidden before its
// modality changes. A new owner replaces the old one's connection, and the owner's destruction
// unloads this window.
void manual_page_window::show_over_window_in_use()
{
    // A window opened beside a modal one could not be used: it is modal over that one
    // instead, and closes with it.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = owner_;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    if (modal != owner_) {
        if (owner_)
            disconnect(owner_, nullptr, this, nullptr);
        owner_ = modal;
        if (owner_)
            connect(owner_, &QObject::destroyed, this, [this] { forms::unload(form_name()); });
    }
    // The window is centred only when it is not visible: on its first showing, or after being
    // hidden for a change of modality.
    if (!isVisible())
        centre_window(this);
    show();
    raise();
    activateWindow();
}

// Each document gets a new numbered file, so each load is a new URL. QSaveFile writes to a
// temporary file and renames it only on commit. When writing fails, the document already on show
// stays, along with its file.
void manual_page_window::show_document(const QString &html)
{
    const QString path = folder_.filePath(QStringLiteral("page%1.html").arg(++documents_));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit()) {
        lbl_status->setText(QStringLiteral("The page could not be written to %1").arg(folder_.path()));
        return;
    }
    bool loaded = false;
    const QMetaObject::Connection done = connect(page_view, &QWebEngineView::loadFinished, this, [&loaded] { loaded = true; });
    QPointer<manual_page_window> alive(this);
    page_view->load(QUrl::fromLocalFile(path));
    // The wait stops once loadFinished fires or the window is gone, or after load_wait_ms. Past
    // that limit the previous file is still removed and the new path recorded.
    wait_until([&] { return loaded || !alive; }, load_wait_ms);
    if (!alive)
        return;
    disconnect(done);
    // A page may run to megabytes: only the one on show is kept.
    if (!shown_file_.isEmpty())
        QFile::remove(shown_file_);
    shown_file_ = path;
    // A search already in the field is run again on the new document.
    if (!txt_find->text().isEmpty())
        find(false);
}

int manual_page_window::columns() const
{
    // The plain text's fixed-width font at its size in the page, less the page margins and
    // the scroll bar.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(manual_text_pixels);
    // Zooming in widens each character on screen, so fewer columns fit.
    const double character = QFontMetricsF(font).horizontalAdvance(QLatin1Char('m')) * zoom_factors[zoom_step_];
    // Given an advance of 8.4 px at zoom 1.0 and a view 900 px wide, (900 − 64) / 8.4 gives 99
    // columns.
    return static_cast<int>((page_view->width() - 64) / character);
}

void manual_page_window::find(bool backwards)
{
    page_view->findText(txt_find->text(), backwards ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void manual_page_window::zoom_by(int steps)
{
    // The step stays within the table: a zoom in at step 11 leaves it at 11. The button for each
    // end is disabled there.
    zoom_step_ = std::clamp(zoom_step_ + steps, 0, static_cast<int>(zoom_factors.size()) - 1);
    page_view->setZoomFactor(zoom_factors[zoom_step_]);
    cmd_zoom_in->setEnabled(zoom_step_ < static_cast<int>(zoom_factors.size()) - 1);
    cmd_zoom_out->setEnabled(zoom_step_ > 0);
}
