// How long the question window takes from a press of "&Next ->" to the next page written
// and ready, in a real web view. Run: vexo-bench-next (prints the median and the spread).
#include "app/startup.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "quiz/session.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "platform/settings.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("config"))));
    QDir::setCurrent(sandbox.path());
    prepare_web_engine();
    QApplication application(argc, argv);
    register_program_windows();
    set_end_by_exception(true);

    set_program_folder(QStringLiteral(VEXO_PROGRAM_DIR "/"));
    app_state.app_dir = program_folder();
    set_command_line(QStringLiteral("48101"));
    reload_question_table();
    number_bank_into_quizzes();
    // All questions in order, answers shuffled, radio buttons, live scoring and Back; no
    // answer window.
    constexpr int positions = 60;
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
    std::vector<double> times;
    for (int i = 1; i < positions - 1; ++i) {
        QElapsedTimer clock;
        clock.start();
        next->click();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("Next -> page ready over %zu presses: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", times.size(),
                times[times.size() / 2], times.front(), times.back());
    std::fflush(stdout);
    std::_Exit(0);
}
