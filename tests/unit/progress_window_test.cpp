// The progress window on a fixture progress file, headless: the figures, the values of
// the charts' series as drawn, what it says about a file it could not read whole, its
// guidance with no quiz yet, and the export of the charts.
#include "progress/progress_file.h"
#include "banks/bank_loader.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "platform/window_names.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QDateTime day_at(int day)
{
    // A day of one month at 18:00 UTC; the trend's x values are this instant in milliseconds since
    // the epoch.
    return QDateTime(QDate(2026, 1, day), QTime(18, 0), Qt::UTC);
}

progress_record quiz_on(int day, quiz_kind kind, int right, int asked, QList<int> answered, QList<category_result> categories)
{
    progress_record record;
    record.finished = day_at(day);
    record.kind = kind;
    record.asked = asked;
    record.right = right;
    // Floored: 7 of 15 gives 46, 3 of 5 gives 60, 5 of 10 gives 50 and 2 of 2 gives 100.
    record.score = right * 100 / asked;
    record.seconds = 60;
    record.answered = std::move(answered);
    record.categories = std::move(categories);
    return record;
}

// Bank 48101 loaded, the student typed as "bob"; four quizzes in the file:
//   Shell Scripting 3 of 10, System Logging 1 of 2, Booting 4 of 7, LVM and RAID 4 of 5,
//   Name Resolution 5 of 6, and a category the bank does not have.
struct progress_window_shown : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    // The student typed as "bob" finds this file, because the name is upper-cased.
    const QString file = QStringLiteral("48101.BOB.progress");
    const QString booting = QStringLiteral("Booting and the Init System"), shell = QStringLiteral("Shell Scripting"),
                  lvm = QStringLiteral("LVM and RAID"), logging = QStringLiteral("System Logging"), names = QStringLiteral("Name Resolution");

    void SetUp() override
    {
        // The command line names bank 48101, and select_bank loads it with app_dir set to the
        // program folder.
        set_command_line(QStringLiteral("48101"));
        app_state.app_dir = program_folder();
        select_bank();
        quiz.student_name = QStringLiteral("bob");
    }

    QByteArray fixture_lines() const
    {
        // Four records, on days 1, 3, 4 and 6. The answered lists hold 3 + 2 + 2 + 1 = 8 entries
        // and five distinct questions (1, 2, 5, 9 and 13), hence 330 of 335. Best is the retake's
        // 100 and last is day 6's quiz B at 50. Summed, Booting has 2 + 2 = 4 of 7 and Shell
        // Scripting 1 + 2 = 3 of 10.
        return record_line(quiz_on(1, quiz_kind::quiz_a, 7, 15, {1, 5, 9}, {{booting, 2, 5}, {shell, 1, 5}, {lvm, 4, 5}})) + "\r\n"
            + record_line(quiz_on(3, quiz_kind::retake, 2, 2, {5, 9}, {{booting, 2, 2}})) + "\r\n"
            + record_line(quiz_on(4, quiz_kind::quiz_a, 3, 5, {1, 13}, {{shell, 2, 5}, {logging, 1, 2}})) + "\r\n"
            + record_line(quiz_on(6, quiz_kind::quiz_b, 5, 10, {2}, {{names, 5, 6}, {QStringLiteral("Not In This Bank"), 0, 9}})) + "\r\n";
    }
    void write_file(const QByteArray &bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static form *open_window()
    {
        // Asks the progress form to run show_progress, then looks the form up by its name for the
        // checks.
        forms::call(window_names::progress, "show_progress");
        return forms::find(window_names::progress);
    }
    template <class T>
    static T *control(form *window, const char *name)
    {
        // A missing control records a failure that names it, and the helper returns a null
        // pointer.
        auto *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString text(form *window, const char *name) { return control<QLabel>(window, name)->text(); }
    static QChart *chart(form *window, const char *name) { return control<QChartView>(window, name)->chart(); }
};

TEST_F(progress_window_shown, draws_the_trend_and_the_categories_from_the_file)
{
    write_file(fixture_lines());
    form *window = open_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The title joins the upper-cased student name with the bank's title.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progress of BOB - OSA-210 Linux Systems Administration Test 1"));
    EXPECT_EQ(text(window, "lbl_quizzes_taken"), QStringLiteral("4"));
    EXPECT_EQ(text(window, "lbl_questions_answered"), QStringLiteral("8"));
    EXPECT_EQ(text(window, "lbl_best_score"), QStringLiteral("100%"));
    EXPECT_EQ(text(window, "lbl_last_score"), QStringLiteral("50%"));
    EXPECT_EQ(text(window, "lbl_never_asked"), QStringLiteral("330 of 335")); // 1, 2, 5, 9, 13 asked
    EXPECT_TRUE(control<QLabel>(window, "lbl_notice")->isHidden());
    EXPECT_TRUE(control<QLabel>(window, "lbl_no_quiz")->isHidden());

    // The trend: the 100% line across the time axis, then one line per kind in kind order.
    const QList<QAbstractSeries *> trend = chart(window, "chart_trend")->series();
    // Four series: the full-marks line, then one line each for quiz A, quiz B and retake, the
    // three kinds in the file.
    ASSERT_EQ(trend.size(), 4);
    const struct {
        const char *name;
        QList<QPointF> points; // (day, score)
    } lines[] = {{"Quiz A", {{1, 46}, {4, 60}}}, {"Quiz B", {{6, 50}}}, {"Retake", {{3, 100}}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i].name);
        auto *line = qobject_cast<QLineSeries *>(trend[i + 1]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name(), QString::fromLatin1(lines[i].name));
        ASSERT_EQ(line->count(), lines[i].points.size());
        for (int p = 0; p < line->count(); ++p) {
            // x must equal the finish instant in milliseconds exactly, and y the stored score, so
            // 7 of 15 plots at 46.
            EXPECT_EQ(line->at(p).x(), static_cast<qreal>(day_at(static_cast<int>(lines[i].points[p].x())).toMSecsSinceEpoch()));
            EXPECT_EQ(line->at(p).y(), lines[i].points[p].y());
        }
    }
    auto *full_marks = qobject_cast<QLineSeries *>(trend[0]);
    ASSERT_NE(full_marks, nullptr);
    ASSERT_EQ(full_marks->count(), 2);
    EXPECT_EQ(full_marks->at(0).y(), 100);
    EXPECT_EQ(full_marks->at(1).y(), 100);
    // The full-marks line starts before the first quiz and ends after the last, so it spans every
    // point of the trend.
    EXPECT_LT(full_marks->at(0).x(), static_cast<qreal>(day_at(1).toMSecsSinceEpoch()));
    EXPECT_GT(full_marks->at(1).x(), static_cast<qreal>(day_at(6).toMSecsSinceEpoch()));

    // The categories, weakest at the top (a horizontal bar chart's last bar); the three
    // weakest asked five times or more stand out.
    QChart *categories = chart(window, "chart_categories");
    // One horizontal bar series with one set. The category named Not In This Bank is dropped,
    // leaving five bars.
    ASSERT_EQ(categories->series().size(), 1);
    auto *bars = qobject_cast<QHorizontalBarSeries *>(categories->series()[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    QBarSet *set = bars->barSets()[0];
    ASSERT_EQ(set->count(), 5);
    const QList<qreal> values{set->at(0), set->at(1), set->at(2), set->at(3), set->at(4)};
    // The set runs strongest first, so the weakest bar is drawn on top. Name Resolution 5 of 6 is
    // 83, LVM and RAID 4 of 5 is 80, Booting 4 of 7 is 57, System Logging 1 of 2 is 50 and Shell
    // Scripting 3 of 10 is 30.
    EXPECT_EQ(values, (QList<qreal>{83, 80, 57, 50, 30}));
    auto *axis = qobject_cast<QBarCategoryAxis *>(categories->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    // Each label gives the name, the floored percent and the number of times asked.
    EXPECT_EQ(axis->categories(), (QStringList{QStringLiteral("Name Resolution: 83% of 6"), QStringLiteral("LVM and RAID: 80% of 5"),
                                               QStringLiteral("Booting and the Init System: 57% of 7"), QStringLiteral("System Logging: 50% of 2"),
                                               QStringLiteral("Shell Scripting: 30% of 10")}));
    // Selected bars mark the practice categories. Weakest first, these are Shell Scripting (asked
    // 10), System Logging (2, too few), Booting (7) and LVM and RAID (5). So bars 4, 2 and 1 are
    // chosen; the list is sorted because selection order is not checked.
    QList<int> practised = set->selectedBars();
    std::sort(practised.begin(), practised.end());
    EXPECT_EQ(practised, (QList<int>{1, 2, 4}));
    EXPECT_TRUE(control<QPushButton>(window, "cmd_practise")->isEnabled());
    EXPECT_EQ(text(window, "lbl_practise"),
              QStringLiteral("Asks every question of Shell Scripting, Booting and the Init System and LVM and RAID, the orange bars."));

    // Shown again, it reads the file again.
    append_progress_record(quiz.student_name, quiz_on(7, quiz_kind::final_exam, 9, 10, {3}, {{shell, 9, 10}}));
    // A final exam scoring 9 of 10 has been appended. Showing again gives five quizzes, a last
    // score of 90 and a fifth trend series for the new kind.
    QMetaObject::invokeMethod(window, "show_progress");
    EXPECT_EQ(text(window, "lbl_quizzes_taken"), QStringLiteral("5"));
    EXPECT_EQ(text(window, "lbl_last_score"), QStringLiteral("90%"));
    EXPECT_EQ(chart(window, "chart_trend")->series().size(), 5);
}

TEST_F(progress_window_shown, shows_what_it_can_read_of_a_damaged_file_and_says_so)
{
    // Three lines cannot be read: the plain text, the object holding only kind and asked, and the
    // first 30 bytes of a record with no line end. The four good records still show.
    write_file("not a record\r\n" + fixture_lines() + "{\"kind\":\"quiz_a\",\"asked\":99999}\r\n" + record_line(quiz_on(9, quiz_kind::quiz_c, 1, 2, {}, {})).left(30));
    form *window = open_window();
    EXPECT_EQ(text(window, "lbl_quizzes_taken"), QStringLiteral("4"));
    EXPECT_FALSE(control<QLabel>(window, "lbl_notice")->isHidden());
    EXPECT_EQ(text(window, "lbl_notice"), QStringLiteral("3 lines of the progress file could not be read and are left out."));
    EXPECT_EQ(chart(window, "chart_trend")->series().size(), 4);

    // A file that may not be read is named, and nothing of it shows.
    forms::unload(window_names::progress);
    // A folder in place of the file makes the read refused. The notice then names the file, and
    // every figure starts from no records.
    QFile::remove(file);
    QDir().mkpath(file);
    window = open_window();
    EXPECT_EQ(text(window, "lbl_notice"),
              QStringLiteral("The progress file 48101.BOB.progress could not be read: it is not a file of the working folder that the program may read."));
    EXPECT_EQ(text(window, "lbl_quizzes_taken"), QStringLiteral("0"));
}

TEST_F(progress_window_shown, with_no_quiz_yet_says_how_to_start_one)
{
    // No progress file exists for BOB here, which the window treats as no quiz taken.
    form *window = open_window();
    EXPECT_FALSE(control<QLabel>(window, "lbl_no_quiz")->isHidden());
    EXPECT_TRUE(text(window, "lbl_no_quiz").startsWith(QStringLiteral("No finished quiz yet for BOB.")));
    EXPECT_TRUE(text(window, "lbl_no_quiz").contains(QStringLiteral("press its Start button")));
    EXPECT_TRUE(control<QWidget>(window, "fra_charts")->isHidden());
    EXPECT_TRUE(control<QLabel>(window, "lbl_notice")->isHidden());
    EXPECT_EQ(text(window, "lbl_quizzes_taken"), QStringLiteral("0"));
    // With no quiz, the best score shows a dash rather than 0%, and the whole bank counts as never
    // asked.
    EXPECT_EQ(text(window, "lbl_best_score"), QStringLiteral("-"));
    EXPECT_EQ(text(window, "lbl_never_asked"), QStringLiteral("335 of 335"));
    // With no records there is nothing to practise or export; only Close stays usable.
    for (const char *name : {"cmd_practise", "cmd_export_png", "cmd_export_pdf"})
        EXPECT_FALSE(control<QPushButton>(window, name)->isEnabled()) << name;
    EXPECT_TRUE(control<QPushButton>(window, "cmd_close")->isEnabled());
}

TEST_F(progress_window_shown, exports_the_figures_and_every_bar_as_png_and_pdf)
{
    write_file(fixture_lines());
    form *window = open_window();
    // The path "mine" has no extension, and the image lands as mine.png. mine.PDF already ends in
    // the PDF extension in another case, so no second one is added.
    sandbox.dialogs.queue({reply::ok, folder.file_path(QStringLiteral("mine")), true, QStringLiteral("OK")});
    control<QPushButton>(window, "cmd_export_png")->click();
    sandbox.dialogs.queue({reply::ok, folder.file_path(QStringLiteral("mine.PDF")), true, QStringLiteral("OK")});
    control<QPushButton>(window, "cmd_export_pdf")->click();
    // A cancelled dialog writes nothing, but it still counts among the three dialogs recorded in
    // inputs with their titles.
    sandbox.dialogs.queue(reply::cancel);
    control<QPushButton>(window, "cmd_export_png")->click();
    ASSERT_EQ(sandbox.dialogs.inputs.size(), 3u);
    EXPECT_EQ(sandbox.dialogs.inputs[0].text, QStringLiteral("Export Progress as PNG"));
    EXPECT_EQ(sandbox.dialogs.inputs[1].text, QStringLiteral("Export Progress as PDF"));

    // The head, the trend and the whole category chart, one below the other with gaps of 8
    // and a border of 12, at twice the size.
    const QImage png(folder.file_path(QStringLiteral("mine.png")));
    ASSERT_FALSE(png.isNull());
    // The stacked height is head + trend + category chart + two gaps of 8 + two borders of 12. The
    // image is twice that high and twice the head's width plus 24 wide.
    const int stacked = control<QWidget>(window, "fra_head")->height() + control<QWidget>(window, "chart_trend")->height()
        + control<QWidget>(window, "chart_categories")->height() + 2 * 8 + 2 * 12;
    EXPECT_EQ(png.height(), 2 * stacked);
    EXPECT_EQ(png.width(), 2 * (control<QWidget>(window, "fra_head")->width() + 2 * 12));
    QFile pdf(folder.file_path(QStringLiteral("mine.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes %PDF-.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_FALSE(QFile::exists(folder.file_path(QStringLiteral("mine.PDF.pdf"))));
    // No export so far has raised a message, the cancelled one included.
    EXPECT_TRUE(sandbox.dialogs.messages.empty());

    // A place that cannot be written says so.
    sandbox.dialogs.queue({reply::ok, folder.file_path(QStringLiteral("no/such/folder/x.png")), true, QStringLiteral("OK")});
    // A path through folders that do not exist cannot be written, and the one message shown names
    // the full path.
    control<QPushButton>(window, "cmd_export_png")->click();
    ASSERT_EQ(sandbox.dialogs.messages.size(), 1u);
    EXPECT_EQ(sandbox.dialogs.messages[0].text,
              QStringLiteral("The charts could not be saved as ") + folder.file_path(QStringLiteral("no/such/folder/x.png")) + QLatin1Char('.'));
}

} // namespace
