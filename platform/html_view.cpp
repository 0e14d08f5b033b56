#include "platform/html_view.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/event_wait.h"
#include "platform/shell.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPrinter>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <memory>
#include <unistd.h>

class html_bridge : public QObject {
    Q_OBJECT
public:
    explicit html_bridge(html_view *view) : QObject(view), view_(view) {}
public slots:
    void relay(int index) { view_->fire_relay(index); }
    void hand_back_key(const QString &key) { view_->hand_back_key(key); }

private:
    html_view *view_;
};

namespace {

QString js_string(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The inputs of the form "frm" as an expression: the checked flags of each radio group and
// check box, in document order, and the value of each other input; null without the form.
const QString form_reader = QStringLiteral(
    "(function(){var f=document.forms['frm']; if(!f) return null; var checked={}, values={};"
    " for (var i=0;i<f.elements.length;i++){ var e=f.elements[i]; if(!e.name) continue;"
    "  if(e.type=='radio'||e.type=='checkbox'){ (checked[e.name]=checked[e.name]||[]).push(e.checked); }"
    "  else if(!(e.name in values)) values[e.name]=String(e.value); }"
    " return {checked:checked, values:values};})()");

// The form in a script's answer {form: ...}; nothing when the page gave no answer.
std::optional<html_form> form_in(const QVariant &answer)
{
    if (!answer.isValid())
        return std::nullopt;
    const QVariantMap state = answer.toMap().value(QStringLiteral("form")).toMap();
    return html_form(state.value(QStringLiteral("checked")).toMap(), state.value(QStringLiteral("values")).toMap());
}

// Links leave the page for the desktop's browser; pages never open windows of their own.
class html_page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool main_frame) override
    {
        if (type == NavigationTypeLinkClicked && url.scheme() != QLatin1String("javascript")) {
            open_document(nullptr, url.toString(), show_normal);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, main_frame);
    }
    QWebEnginePage *createWindow(WebWindowType) override
    {
        auto *catcher = new QWebEnginePage(this);
        connect(catcher, &QWebEnginePage::urlChanged, this, [catcher](const QUrl &url) {
            open_document(nullptr, url.toString(), show_normal);
            catcher->deleteLater();
        });
        return catcher;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

QString channel_script()
{
    QFile api(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    api.open(QIODevice::ReadOnly);
    return QString::fromUtf8(api.readAll())
        + QStringLiteral("\nnew QWebChannel(qt.webChannelTransport, function(c) { window.vexo_bridge = c.objects.vexo; });\n");
}

} // namespace

void prepare_web_engine()
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The pages' contents reach a screen reader only with this set: the web engine leaves
    // them out on Linux otherwise. It costs nothing while no assistive technology listens.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

html_view::html_view(QWidget *parent)
    : QWebEngineView(parent), channel_(new QWebChannel(this)), bridge_(new html_bridge(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    auto *page = new html_page(this);
    setPage(page);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    channel_->registerObject(QStringLiteral("vexo"), bridge_);
    page->setWebChannel(channel_);
    QWebEngineScript script;
    script.setName(QStringLiteral("vexo_bridge"));
    script.setSourceCode(channel_script());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
    connect(this, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) { loading_ = false; });
}

html_view::~html_view() = default;

void html_view::navigate(const QString &address)
{
    QString target = address;
    if (target.startsWith(QLatin1String("FILE://"), Qt::CaseInsensitive))
        target = target.mid(7);
    const QUrl url = target.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(target) : QUrl(target);
    loading_ = true;
    load(url);
}

void html_view::navigate_and_wait(const QString &address, int timeout_ms)
{
    navigate(address);
    wait_until([this] { return !loading_; }, timeout_ms);
}

QVariant html_view::evaluate(const QString &script)
{
    // The answer may come after the wait has given up: it lands in state of its own.
    struct answer {
        bool done = false;
        QVariant value;
    };
    const auto reply = std::make_shared<answer>();
    QPointer<html_view> alive(this);
    page()->runJavaScript(script, [reply](const QVariant &value) {
        reply->value = value;
        reply->done = true;
    });
    wait_until([&] { return reply->done || !alive; }, script_timeout_ms_);
    return reply->value;
}

QVariant html_view::replace_document(const QString &reader, const QString &html, std::vector<click_relay> relays,
                                     const QString &then_run)
{
    // A navigation still under way would replace the document once it completes, and the
    // page written now would be lost: on a slow machine it may outlast its caller's wait.
    wait_until([this] { return !loading_; }, script_timeout_ms_);
    QJsonArray ids;
    for (const click_relay &r : relays)
        ids.append(r.element_id);
    relays_ = std::move(relays);
    written_ = html;
    // then_run works on the written document before the relays attach. Relay n calls
    // relays_[n]; the page's own onclick attribute gives way to it. A page without a title
    // of its own is named after its browser control, as a screen reader announces it.
    return evaluate(QStringLiteral("(function(){var state=%1; document.open(); document.write(%2); document.close();"
                                   " if (!document.title) document.title = %5; %4;"
                                   " %3.forEach(function(id, n){var e=document.getElementById(id); if(e) e.onclick=function(){"
                                   " if(window.vexo_bridge) window.vexo_bridge.relay(n); return false; };});"
                                   " return {form: state};})()")
                        .arg(reader, js_string(html), QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)),
                             then_run.isEmpty() ? QStringLiteral("0") : then_run, js_string(accessibleName())));
}

void html_view::write_document(const QString &html, std::vector<click_relay> relays, const QString &then_run)
{
    replace_document(QStringLiteral("null"), html, std::move(relays), then_run);
}

std::optional<html_form> html_view::read_form_and_write_document(const QString &html, std::vector<click_relay> relays)
{
    return form_in(replace_document(form_reader, html, std::move(relays)));
}

void html_view::add_style_sheet(const QString &css)
{
    evaluate(QStringLiteral("(function(){var s=document.createElement('style'); s.textContent=%1;"
                            " (document.head||document.documentElement).appendChild(s); return true;})()")
                 .arg(js_string(css)));
}

void html_view::fire_relay(int index)
{
    if (index < 0 || index >= static_cast<int>(relays_.size()))
        return;
    const click_relay r = relays_[static_cast<size_t>(index)];
    // Called from the web channel's message handling: the procedure runs once that is done,
    // so that it may write pages itself.
    if (r.target)
        QMetaObject::invokeMethod(r.target, r.procedure.constData(), Qt::QueuedConnection, Q_ARG(QString, r.argument));
}

void html_view::hand_back_key(const QString &key)
{
    const QKeySequence sequence = QKeySequence::fromString(key);
    QWidget *window_side = parentWidget();
    if (sequence.isEmpty() || !window_side)
        return;
    const QKeyCombination stroke = sequence[0];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window_side, new QKeyEvent(type, stroke.key(), stroke.keyboardModifiers()));
}

bool html_view::event(QEvent *event)
{
    // The web engine's input widget comes and goes with its pages.
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool html_view::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        hand_back_key(QStringLiteral("Escape"));
    return QWebEngineView::eventFilter(watched, event);
}

void html_view::click_answer_input(int place)
{
    page()->runJavaScript(QStringLiteral("(function(){var e=document.querySelectorAll('input[type=radio],input[type=checkbox]')[%1];"
                                         " if(e){ e.focus(); e.click(); }})()")
                              .arg(place - 1));
}

std::optional<html_form> html_view::read_form()
{
    return form_in(evaluate(QStringLiteral("({form: %1})").arg(form_reader)));
}

bool html_view::set_answer_input(int place, bool checked)
{
    return evaluate(QStringLiteral("(function(){var l=document.querySelectorAll('input[type=radio],input[type=checkbox]');"
                                   " var e=l[%1]; if(!e) return false; e.checked=%2; return true;})()")
                        .arg(place - 1)
                        .arg(checked ? QStringLiteral("true") : QStringLiteral("false")))
        .toBool();
}

bool html_view::set_text_input(const QString &text)
{
    return evaluate(QStringLiteral("(function(){var e=document.querySelector('input[type=text]'); if(!e) return false;"
                                   " e.value=%1; return true;})()")
                        .arg(js_string(text)))
        .toBool();
}

bool html_view::click_element(const QString &element_id)
{
    return evaluate(QStringLiteral("(function(){var e=document.getElementById(%1); if(!e) return false; e.click(); return true;})()")
                        .arg(js_string(element_id)))
        .toBool();
}

void html_view::print_page(bool with_dialog, const QString &document_name)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document_name);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (with_dialog && !print_dialog(printer))
        return;
    bool finished = false;
    bool ok = false;
    QMetaObject::Connection connection;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The engine's own PDF keeps the page's text as text.
        connection = connect(this, &QWebEngineView::pdfPrintingFinished, this, [&](const QString &, bool success) {
            finished = true;
            ok = success;
        });
        printToPdf(printer.outputFileName(), printer.pageLayout(), printer.pageRanges());
    } else {
        // A printer takes the pages drawn at its resolution.
        connection = connect(this, &QWebEngineView::printFinished, this, [&](bool success) {
            finished = true;
            ok = success;
        });
        print(&printer);
    }
    wait_until([&] { return finished; }, 30000);
    disconnect(connection);
    if (!ok)
        raise_error(err_automation, QStringLiteral("Printing failed"));
}

#include "html_view.moc"
