// vexo-scenario FILE.scn [FILE.scn ...]: drives the program headless through scenario
// files and reports the expectations that failed.
#include "tests/scenario/scenario_error.h"
#include "tests/scenario/session.h"
#include "app/startup.h"
#include "platform/errors.h"
#include "platform/html_view.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#ifndef VEXO_PROGRAM_DIR
#define VEXO_PROGRAM_DIR ""
#endif

namespace {
// Program code runs inside event handlers; what it throws must not unwind through Qt.
class scenario_application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const program_ended &) {
            // end_process() has marked the end.
        } catch (const app_error &e) {
            scenario_file::stray_error(QStringLiteral("the program raised error %1 (%2) outside its guards").arg(e.number).arg(e.description));
        } catch (const scenario_error &e) {
            scenario_file::stray_error(e.reason);
        } catch (const std::exception &e) {
            scenario_file::stray_error(QString::fromUtf8(e.what()));
        }
        return false;
    }
};

// The headless platform and the web engine announce what they lack on every run; the
// runner's output keeps to what a scenario found.
void quiet_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const char *const noise[] = {"This plugin does not support", "WebEngineContext used before",
                                        "No suitable graphics backend", "Sandboxing disabled by user",
                                        "QStandardPaths: XDG_RUNTIME_DIR not set"};
    if (type != QtFatalMsg) {
        if (context.category && QByteArrayView(context.category) == "qt.webenginecontext")
            return;
        for (const char *start : noise)
            if (message.startsWith(QLatin1String(start)))
                return;
    }
    std::fputs((qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quiet_messages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepare_web_engine();
    scenario_application app(argc, argv);
    register_program_windows();

    QString program_dir = QStringLiteral(VEXO_PROGRAM_DIR);
    QStringList files;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--program-dir") && i + 1 < arguments.size())
            program_dir = arguments[++i];
        else
            files << arguments[i];
    }
    if (files.isEmpty()) {
        std::fputs("usage: vexo-scenario [--program-dir DIR] FILE.scn [FILE.scn ...]\n", stderr);
        return 2;
    }

    tally totals;
    // Each file's answerers stay installed until the next file replaces them.
    std::vector<std::unique_ptr<scenario_file>> runs;
    for (const QString &file : files) {
        runs.push_back(std::make_unique<scenario_file>(file, program_dir, totals));
        runs.back()->run();
    }
    std::printf("%d passed, %d failed\n", totals.passed, totals.failed);
    std::fflush(nullptr);
    // The web engine's teardown is of no use here and can hang on exit.
    std::_Exit(totals.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}
