#include "tests/scenario/live_page.h"
#include "tests/scenario/scenario_error.h"
#include "tests/scenario/script.h"
#include "tests/scenario/settle.h"
#include "platform/html_view.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <memory>
#include <optional>

namespace {

// Bounds for the page to answer a script and to take an input.
constexpr int answer_bound_ms = 5000;
constexpr int input_bound_ms = 5000;
// An answer is dropped when the program rewrites the page meanwhile: a question left
// without an answer this long is asked anew.
constexpr int unanswered_ms = 20;

QString js_literal(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Runs a script and waits for its answer; nullopt when none came within the bound. The
// program may run meanwhile, and the next line inside a modal window it opens.
std::optional<QVariant> ask_page(html_view *view, const QString &script)
{
    struct answer {
        bool done = false;
        QVariant value;
    };
    const auto reply = std::make_shared<answer>();
    view->page()->runJavaScript(script, [reply](const QVariant &value) {
        reply->value = value;
        reply->done = true;
    });
    QPointer<html_view> alive(view);
    process_events_until([&] { return reply->done || !alive; }, answer_bound_ms);
    if (!reply->done)
        return std::nullopt;
    return reply->value;
}

// A probe tells when the page has handled an input: it hears the input's last event on
// its way to the page's own handlers, and once these have run it makes an empty call on
// the page's channel, whose answer comes after every call the handlers made to the
// program. A new document (the program wrote the next page) ends the wait as well.
// Without an event, the probe reports once the page's pending tasks have run.
int armed_probes = 0;

int arm_probe(html_view *view, const char *last_event)
{
    const int probe = ++armed_probes;
    ask_page(view, QStringLiteral("(function(){ var n = %1; document.documentElement.vexo_probe = n;"
                                  " var report = function() { setTimeout(function() {"
                                  "  if (window.vexo_bridge) window.vexo_bridge.relay(-1, function() { window.vexo_probe_done = n; });"
                                  "  else window.vexo_probe_done = n; }, 0); };"
                                  " var last = %2;"
                                  " if (last) window.addEventListener(last, report, {capture: true, once: true}); else report();"
                                  " return true; })()")
                       .arg(probe)
                       .arg(last_event ? js_literal(QLatin1String(last_event)) : QStringLiteral("null")));
    return probe;
}

// Waits until the page reports the probe or the view is gone; false when the bound passed
// first. What the web view hands back to the program's window (a key the page did not use)
// reaches it before the report: both travel on the page's one channel, in order.
bool await_probe(html_view *view, int probe)
{
    const QString question = QStringLiteral("(function(){ var r = document.documentElement;"
                                            " return window.vexo_probe_done === %1 || !r || r.vexo_probe !== %1; })()")
                                 .arg(probe);
    QPointer<html_view> alive(view);
    auto reported = std::make_shared<bool>(false);
    auto asked = std::make_shared<bool>(false);
    QElapsedTimer since_asked;
    QTimer wake; // looks again at a question whose answer was dropped
    wake.start(unanswered_ms);
    process_events_until([&] {
        if (!alive)
            return true;
        if (!*reported && (!*asked || since_asked.elapsed() >= unanswered_ms)) {
            *asked = true;
            since_asked.start();
            alive->page()->runJavaScript(question, [reported, asked](const QVariant &v) {
                *asked = false;
                *reported = *reported || v.toBool();
            });
        }
        return *reported;
    }, input_bound_ms);
    return !alive || *reported;
}

// The centre of the smallest visible element holding the text (or of the text itself in
// it), in the page's CSS pixels, scrolled into view; null when nothing shows the text.
QString text_finder(const QString &text)
{
    return QStringLiteral(
               "(function(wanted) {"
               " function flat(s) { return s.replace(/\\s+/g, ' '); }"
               " wanted = flat(wanted);"
               " function box(item) {"
               "  var rects = item.getClientRects();"
               "  for (var i = 0; i < rects.length; ++i) if (rects[i].width > 0 && rects[i].height > 0) return rects[i];"
               "  return null; }"
               " var best = null, best_area = Infinity;"
               " var all = document.body ? [document.body].concat(Array.from(document.body.querySelectorAll('*'))) : [];"
               " for (var i = 0; i < all.length; ++i) {"
               "  var e = all[i];"
               "  if (flat(e.innerText || '').indexOf(wanted) < 0) continue;"
               "  var style = getComputedStyle(e);"
               "  if (style.visibility !== 'visible' || Number(style.opacity) === 0) continue;"
               "  var r = e.getBoundingClientRect();"
               "  if (r.width <= 0 || r.height <= 0) continue;"
               "  if (r.width * r.height < best_area) { best = e; best_area = r.width * r.height; } }"
               " if (!best) return null;"
               " var target = best;"
               " for (var k = 0; k < best.childNodes.length; ++k) {"
               "  var node = best.childNodes[k];"
               "  if (node.nodeType !== Node.TEXT_NODE || flat(node.data).indexOf(wanted) < 0) continue;"
               "  var range = document.createRange();"
               "  var at = node.data.indexOf(wanted);"
               "  if (at >= 0) { range.setStart(node, at); range.setEnd(node, at + wanted.length); } else range.selectNodeContents(node);"
               "  target = range; break; }"
               " var r = box(target);"
               " if (!r) return null;"
               " if (r.top < 0 || r.left < 0 || r.bottom > window.innerHeight || r.right > window.innerWidth) {"
               "  best.scrollIntoView({block: 'center', inline: 'center'}); r = box(target); }"
               " return [r.left + r.width / 2, r.top + r.height / 2];"
               "})(%1)")
        .arg(js_literal(text));
}

} // namespace

page_value evaluate_in_page(html_view *view, const QString &expression)
{
    const auto answer = ask_page(view, QStringLiteral("(function() { try { return {ok: true, text: String((0, eval)(%1))}; }"
                                                      " catch (e) { return {ok: false, text: String(e)}; } })()")
                                           .arg(js_literal(expression)));
    if (!answer)
        return {false, QStringLiteral("no answer from the page within %1 s").arg(answer_bound_ms / 1000)};
    const QVariantMap result = answer->toMap();
    return {result.value(QStringLiteral("ok")).toBool(), result.value(QStringLiteral("text")).toString()};
}

void click_page_element(html_view *view, const QString &window, const QString &id)
{
    if (!ask_page(view, QStringLiteral("!!document.getElementById(%1)").arg(js_literal(id))).value_or(false).toBool())
        throw scenario_error{QStringLiteral("the page in %1 has no element %2").arg(window, id)};
    const int probe = arm_probe(view, "click");
    view->page()->runJavaScript(QStringLiteral("setTimeout(function() { var e = document.getElementById(%1); if (e) e.click(); }, 0);")
                                    .arg(js_literal(id)));
    if (!await_probe(view, probe))
        throw scenario_error{QStringLiteral("the page in %1 did not take the click on %2 within %3 s").arg(window, id).arg(input_bound_ms / 1000)};
}

void press_key_in_page(html_view *view, const QString &window, const key_stroke &key)
{
    QWidget *input = view->focusProxy();
    if (!input)
        throw scenario_error{QStringLiteral("the browser of %1 takes no input").arg(window)};
    if (!view->hasFocus()) {
        view->setFocus(Qt::OtherFocusReason); // the page keeps its own focused element
        const QDeadlineTimer deadline(input_bound_ms);
        while (!ask_page(view, QStringLiteral("document.hasFocus()")).value_or(true).toBool() && !deadline.hasExpired()) {
        }
    }
    const int probe = arm_probe(view, "keyup");
    QTest::sendKeyEvent(QTest::Click, input, key.key, key.text, key.modifiers);
    if (!await_probe(view, probe))
        throw scenario_error{QStringLiteral("the page in %1 did not take the key within %2 s").arg(window).arg(input_bound_ms / 1000)};
}

void click_text_in_page(html_view *view, const QString &window, const QString &text)
{
    QWidget *input = view->focusProxy();
    if (!input)
        throw scenario_error{QStringLiteral("the browser of %1 takes no input").arg(window)};
    const QVariantList centre = ask_page(view, text_finder(text)).value_or(QVariant()).toList();
    if (centre.size() != 2)
        throw scenario_error{QStringLiteral("the page in %1 shows no text %2").arg(window, quoted(text))};
    const qreal zoom = view->page()->zoomFactor();
    const QPoint at = input->mapFrom(view, QPointF(centre[0].toDouble() * zoom, centre[1].toDouble() * zoom).toPoint());
    const int probe = arm_probe(view, "mouseup");
    QMouseEvent move(QEvent::MouseMove, at, input->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(input, &move);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, at);
    if (!await_probe(view, probe))
        throw scenario_error{QStringLiteral("the page in %1 did not take the click within %2 s").arg(window).arg(input_bound_ms / 1000)};
}

void let_page_finish(html_view *view)
{
    await_probe(view, arm_probe(view, nullptr));
}
