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

constexpr int script_timeout_ms = 5000;

QString js_string(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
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
    wait_until([&] { return reply->done || !alive; }, script_timeout_ms);
    return reply->value;
}

void html_view::write_document(const QString &html)
{
    // A navigation still under way would replace the document once it completes, and the
    // page written now would be lost: on a slow machine it may outlast its caller's wait.
    wait_until([this] { return !loading_; }, script_timeout_ms);
    relays_.clear();
    written_ = html;
    // A page without a title of its own is named after its browser control, as a screen
    // reader announces it.
    evaluate(QStringLiteral("document.open(); document.write(%1); document.close();"
                            " if (!document.title) document.title = %2; true;")
                 .arg(js_string(html), js_string(accessibleName())));
}

void html_view::add_style_sheet(const QString &css)
{
    evaluate(QStringLiteral("(function(){var s=document.createElement('style'); s.textContent=%1;"
                            " (document.head||document.documentElement).appendChild(s); return true;})()")
                 .arg(js_string(css)));
}

bool html_view::attach_click_relay(const QString &element_id, QObject *target, const char *procedure, const QString &argument)
{
    const int index = static_cast<int>(relays_.size());
    const QVariant found = evaluate(
        QStringLiteral("(function(){var e=document.getElementById(%1); if(!e) return false;"
                       " e.onclick=function(){ if(window.vexo_bridge) window.vexo_bridge.relay(%2); return false; }; return true;})()")
            .arg(js_string(element_id))
            .arg(index));
    if (!found.toBool())
        return false;
    relays_.push_back({target, procedure, argument});
    return true;
}

void html_view::fire_relay(int index)
{
    if (index < 0 || index >= static_cast<int>(relays_.size()))
        return;
    const relay r = relays_[static_cast<size_t>(index)];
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

html_form html_view::read_form()
{
    const QVariant state = evaluate(QStringLiteral(
        "(function(){var f=document.forms['frm']; if(!f) return null; var checked={}, values={};"
        " for (var i=0;i<f.elements.length;i++){ var e=f.elements[i]; if(!e.name) continue;"
        "  if(e.type=='radio'||e.type=='checkbox'){ (checked[e.name]=checked[e.name]||[]).push(e.checked); }"
        "  else if(!(e.name in values)) values[e.name]=String(e.value); }"
        " return {checked:checked, values:values};})()"));
    const QVariantMap map = state.toMap();
    return html_form(map.value(QStringLiteral("checked")).toMap(), map.value(QStringLiteral("values")).toMap());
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

void html_view::print_page(bool with_dialog)
{
    QPrinter printer;
    if (with_dialog && !print_dialog(printer))
        return;
    bool finished = false;
    bool ok = false;
    auto connection = connect(this, &QWebEngineView::printFinished, this, [&](bool success) {
        finished = true;
        ok = success;
    });
    print(&printer);
    wait_until([&] { return finished; }, 30000);
    disconnect(connection);
    if (!ok)
        raise_error(err_automation, QStringLiteral("Printing failed"));
}

#include "html_view.moc"
