/*
 * Child process for the Next-page figure. It sets up the program headless on bank 48101, builds a
 * quiz and shows its question window. It then opens a bare web view of the same size. Each press
 * of Next is timed, and the page the program's browser then holds is written into the bare view
 * and timed too. Both times are reported as one pair per press.
 */
#include "tests/bench/next_page.h"
#include "tests/bench/measure.h"
#include "tests/bench/program_run.h"
#include "app/startup.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "quiz/session.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QWebEngineView>
#include <cstdlib>

namespace {

constexpr int positions = 120;

// A web view of its own, with nothing of the program's: the page written by one script.
class bare_view {
public:
    explicit bare_view(QSize size)
    {
        view_.resize(size);
        view_.show();
        QEventLoop loaded;
        QObject::connect(&view_, &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
        view_.load(QUrl::fromLocalFile(built_program_folder() + QStringLiteral("vexo/blank.htm")));
        // Blocks until the blank page has loaded, so the first write finds a page in place.
        loaded.exec();
    }
    double write(const QString &page)
    {
        // Serializing a one-element JSON array and cutting off its brackets gives the page as a
        // quoted, escaped script string literal.
        const QByteArray text = QJsonDocument(QJsonArray{page}).toJson(QJsonDocument::Compact);
        const QString script = QStringLiteral("document.open(); document.write(%1); document.close(); true;")
                                   .arg(QString::fromUtf8(text.mid(1, text.size() - 2)));
        QEventLoop answered;
        QElapsedTimer clock;
        clock.start();
        // The clock stops only when the script's result comes back, after document.close. The
        // local event loop blocks until then.
        view_.page()->runJavaScript(script, [&](const QVariant &) { answered.quit(); });
        answered.exec();
        return clock.nsecsElapsed() / 1e6;
    }

private:
    QWebEngineView view_;
};

} // namespace

int next_page_mode(int argc, char **argv)
{
    prepare_program_run();
    prepare_web_engine();
    QApplication application(argc, argv);
    register_program_windows();
    set_end_by_exception(true);
    set_program_folder(built_program_folder());
    app_state.app_dir = program_folder();
    set_command_line(QStringLiteral("48101"));
    reload_question_table();
    number_bank_into_quizzes();
    // The questions in bank order, answers shuffled, radio buttons, live scoring and Back;
    // no answer window.
    quiz_request request;
    request.choice = 5;
    request.count_shown = QString::number(positions);
    request.total_shown = QString::number(quiz.bank_question_count);
    request.options.answer_when_wrong = 0;
    options.use_radio_buttons = vb_true;
    build_quiz(request);

    form *window = forms::get(QStringLiteral("quest3"));
    window->show();
    QMetaObject::invokeMethod(window, "show_quest");
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmd_buttons(0)"));
    auto *browser = window->findChild<html_view *>(QStringLiteral("WebBrowser1"));
    bare_view bare(browser->size());
    // The loop makes positions - 2 presses, which is 118 with 120 positions.
    for (int i = 1; i < positions - 1; ++i) {
        QElapsedTimer clock;
        clock.start();
        next->click();
        report(clock.nsecsElapsed() / 1e6);
        report(bare.write(browser->written_document()));
    }
    // The web engine's teardown is of no use here.
    std::_Exit(0);
}
