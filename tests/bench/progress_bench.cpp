// How long the progress window takes to open over a long history: 2000 quizzes of 83
// questions in every category of bank 48101, beside the same window over no quiz at all,
// measured in the same run. Run: vexo-bench-progress (prints medians of 7 openings).
#include "app/startup.h"
#include "progress/progress_file.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "platform/window_names.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int quizzes = 2000;

void write_history(const QString &student)
{
    // WriteOnly truncates the file, so each call writes the whole history afresh, one record_line
    // per quiz ending in CRLF.
    QFile file(progress_file_name(student));
    file.open(QIODevice::WriteOnly);
    const QDateTime start(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < quizzes; ++i) {
        progress_record record;
        // Quizzes are 7 hours apart; the last one, i = 1999, ends 13993 hours after the start.
        record.finished = start.addSecs(i * 3600LL * 7);
        record.kind = all_quiz_kinds[static_cast<std::size_t>(i) % all_quiz_kinds.size()];
        record.asked = 83;
        // right runs from 40 to 82 of 83, so integer division gives scores from 48 to 98.
        record.right = 40 + i % 43;
        record.score = record.right * 100 / record.asked;
        record.seconds = 2400;
        // The start rotates through 1 to 4, and each start yields 83 questions up to 332: 1 to
        // 329, or 4 to 332.
        for (int q = 1 + i % 4; q <= 332; q += 4)
            record.answered << q;
        for (int c = 1; c <= category_table.count; ++c)
            record.categories << category_result{category_table.name[c], (i + c) % 4, 4};
        file.write(record_line(record) + "\r\n");
    }
}

double median_opening_ms()
{
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        // Each opening is preceded by an unload, so all seven timed calls begin from the same
        // point.
        forms::unload(window_names::progress);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        forms::call(window_names::progress, "show_progress");
        // Handles the events pending after the call within the timed span.
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The middle of the seven sorted times, at index 3.
    return times[times.size() / 2];
}
} // namespace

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
    select_bank();

    // The baseline is measured first, under a name whose history this run never writes.
    quiz.student_name = QStringLiteral("NEWCOMER");
    const double baseline = median_opening_ms();
    quiz.student_name = QStringLiteral("VETERAN");
    write_history(quiz.student_name);
    const double veteran = median_opening_ms();
    std::printf("Progress window opening, median of 7: %.1f ms over %d quizzes (%.1f MB), %.1f ms over none\n", veteran, quizzes,
                QFileInfo(progress_file_name(quiz.student_name)).size() / 1e6, baseline);
    std::fflush(stdout);
    // Ends without running destructors, so the web engine is not torn down.
    std::_Exit(0);
}
