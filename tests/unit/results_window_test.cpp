// The results screen's load and its history entry, on a quiz set up in the records.
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "tests/support/working_folder.h"
#include "tests/support/program_sandbox.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it can't be opened, so a missing log or history
// reads as no lines instead of failing here.
QByteArray contents(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gold pixels where the seal stands, right of the score, in the window as it is drawn.
int seal_pixels(QWidget *window)
{
    // Grabs the window as it is rendered, then counts pixels in a fixed box (rows 36 to 83, and
    // the 48 columns ending 8 pixels from the right edge) whose colour passes the gold test: red
    // above 180, green strictly between 110 and 215, blue below 120.
    const QImage shot = window->grab().toImage();
    int gold = 0;
    for (int y = 36; y < 84; ++y)
        for (int x = shot.width() - 56; x < shot.width() - 8; ++x) {
            const QColor c = shot.pixelColor(x, y);
            gold += c.red() > 180 && c.green() > 110 && c.green() < 215 && c.blue() < 120 ? 1 : 0;
        }
    return gold;
}

// Each test gets its own program_sandbox and temporary_working_folder for its whole run, and SetUp
// fills the shared quiz globals the results window reads.
struct results_window_load : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    // The student name keeps a trailing blank, which the history file name drops
    // ("history.48101.BOB.htm"). timed_quiz starts at 1 so that the load's change to 99 can be
    // seen.
    void SetUp() override
    {
        test_descriptor.test_name = QStringLiteral("Test 1");
        test_descriptor.test_id = QStringLiteral("48101");
        quiz.student_name = QStringLiteral("BOB ");
        quiz.quiz_choice = 1;
        quiz.quiz_start = 1;
        quiz.quiz_step = 4;
        options.timed_quiz = 1;
    }

    // A quiz of `results.size()` positions in order, graded as given (1 right, 2 wrong,
    // 3 never graded).
    void take_quiz(const std::vector<int> &results)
    {
        // right_count counts only results of 1. For example, {1, 2, 1} gives 2 right of 3, and a 3
        // (never graded) counts as neither right nor wrong.
        quiz.quiz_length = static_cast<int>(results.size());
        quiz.right_count = 0;
        for (int p = 1; p <= quiz.quiz_length; ++p) {
            // ask_order is 1-based and asks position p p-th. Each record gets its own table index
            // as qid and category 1, so every question falls in one category.
            quiz.ask_order[p] = p;
            question_record &q = question_table[question_at(p)];
            q.qid = question_at(p);
            q.result = results[p - 1];
            q.category = 1;
            quiz.right_count += q.result == 1 ? 1 : 0;
        }
    }

    form *load()
    {
        // Unloading first makes get build a new window and run its load again, instead of
        // returning the window the previous case left.
        forms::unload(QStringLiteral("finalscore"));
        return forms::get(QStringLiteral("finalscore"));
    }
    template <class T>
    static T *control(form *window, const char *name)
    {
        // A missing child fails the test with its name but still returns null, so the caller's
        // next dereference would crash.
        auto *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(results_window_load, shows_the_score_bar_verdict_and_retake_button)
{
    const struct {
        const char *name;
        std::vector<int> results;
        const char *rig, *tot, *per;
        // The numbers fit 15 twips per pixel, which makes a 601-pixel bar. For example, 2/3
        // truncates to 66%, 601 × 66 / 100 = 396 pixels, and 396 × 15 = 5940; 70% gives 420
        // pixels, or 6300.
        int blue_twips; // the blue share of the 9015-twips bar, in whole pixels
        bool perfect, retake;
    } cases[] = {
        {"seven_of_ten", {1, 2, 1, 1, 2, 1, 1, 2, 1, 1}, " 7", " 10", " 70%", 6300, false, true},
        {"all_right", {1, 1, 1}, " 3", " 3", " 100%", 9015, true, false},
        {"two_of_three", {1, 2, 1}, " 2", " 3", " 66%", 5940, false, true},
        {"ended_early_nothing_wrong", {1, 1, 1, 1, 1, 1, 1, 3, 3, 3}, " 7", " 10", " 70%", 6300, false, false},
        {"none_right", {2, 2}, " 0", " 2", " 0%", 0, false, true},
    };
    // "ended_early_nothing_wrong" scores 70% of all ten positions, counting the ungraded ones, yet
    // hides the retake button. The button follows wrong answers, not a score under 100%.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        take_quiz(c.results);
        form *window = load();
        // Loading the window sets timed_quiz to 99 whatever its value was before.
        EXPECT_EQ(options.timed_quiz, 99);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Practice Test Results for: Test 1"));
        EXPECT_EQ(control<QLabel>(window, "rig")->text(), QString::fromLatin1(c.rig));
        EXPECT_EQ(control<QLabel>(window, "tot")->text(), QString::fromLatin1(c.tot));
        EXPECT_EQ(control<QLabel>(window, "per")->text(), QString::fromLatin1(c.per));
        // Widths are compared in twips, so the test does not depend on the screen's pixel scale.
        EXPECT_EQ(twips_geometry(control<QWidget>(window, "total_score")).width(), 9015);
        EXPECT_EQ(twips_geometry(control<QWidget>(window, "right_score")).width(), c.blue_twips);
        EXPECT_EQ(control<QLabel>(window, "Label4")->text(), c.perfect ? QStringLiteral("Congratulations, you scored perfect!")
                                                                       : QStringLiteral("Take this test until you get 100%"));
        EXPECT_EQ(!control<QPushButton>(window, "cmd_retake")->isHidden(), c.retake);
        // The seal with its tick stands for a perfect score only.
        if (c.perfect)
            EXPECT_GT(seal_pixels(window), 200);
        else
            EXPECT_EQ(seal_pixels(window), 0);
        // The list has one row per position, whether graded or not.
        EXPECT_EQ(control<QListWidget>(window, "List1")->count(), static_cast<int>(c.results.size()));
    }
}

TEST_F(results_window_load, a_quiz_of_no_questions_leaves_the_percentage_empty_and_logs_it)
{
    // With no questions, the percentage divides 0 by 0. The load logs that as an Overflow and
    // carries on with an empty percentage and a zero-width blue bar.
    take_quiz({});
    // The old log is removed first so the line count below sees only this load's entries.
    QFile::remove(QStringLiteral("error.log"));
    form *window = load();
    EXPECT_EQ(control<QLabel>(window, "per")->text(), QString());
    EXPECT_EQ(control<QWidget>(window, "right_score")->width(), 0);
    EXPECT_EQ(control<QLabel>(window, "Label4")->text(), QStringLiteral("Take this test until you get 100%"));
    const QList<QByteArray> log = contents(QStringLiteral("error.log")).split('\n');
    // Splitting on '\n' leaves an empty piece after the final newline, so a size of 2 means
    // exactly one logged line.
    ASSERT_EQ(log.size(), 2); // one line and its end
    EXPECT_TRUE(log[0].contains(" - finalscore form Load() - finalscore 6 - Overflow - ")) << log[0].constData();
}

TEST_F(results_window_load, history_entry_carries_the_breakdown_only_when_it_was_built)
{
    take_quiz({1, 2, 1, 1});
    // Category 2 gets a name but no counts, so the breakdown must show it as 0/0 rather than skip
    // it.
    category_table.name[1] = QStringLiteral("Booting");
    category_table.name[2] = QStringLiteral("Unused");
    category_table.cat_total[1] = 4;
    category_table.cat_right[1] = 3;
    const QString history = QStringLiteral("history.48101.BOB.htm");
    // The loop runs once with the breakdown off and once with it on. The history file is removed
    // before each run, so the file holds only that load's entry.
    for (int has_categories : {vb_false, vb_true}) {
        SCOPED_TRACE(has_categories);
        category_table.has_categories = has_categories;
        QFile::remove(history);
        form *window = load();
        auto *list_cat = control<QListWidget>(window, "list_cat");
        // save_history is called by name through Qt's meta-object system, so it has to stay an
        // invokable slot of the form.
        QMetaObject::invokeMethod(window, "save_history");
        const QList<QByteArray> lines = contents(history).split('\n');
        ASSERT_EQ(lines.size(), 3); // header, entry, and the end of the last line
        EXPECT_TRUE(lines[0].startsWith("<html><center><h2> History Report for BOB  </h2><h3> Test 1 </h3>"));
        // 3 right of 4 gives 75%.
        EXPECT_TRUE(lines[1].startsWith("<p><b> Quiz A - Results:</b><br> 75%&nbsp;&nbsp;(3/4)"));
        if (has_categories == vb_false) {
            EXPECT_TRUE(list_cat->isHidden());
            EXPECT_FALSE(lines[1].contains("Module Results"));
        } else {
            EXPECT_FALSE(list_cat->isHidden());
            ASSERT_EQ(list_cat->count(), 2);
            EXPECT_EQ(list_cat->item(0)->text(), QStringLiteral(" 75% (3/4) Booting"));
            // The percentage is padded to three characters, so 0/0 shows as "  0%" instead of
            // being logged as an overflow.
            EXPECT_EQ(list_cat->item(1)->text(), QStringLiteral("  0% (0/0) Unused"));
            // The row ends in "\r" because the file uses CRLF line ends and the split was on '\n'
            // alone.
            EXPECT_TRUE(lines[1].contains("<tr><td  align=center> 75% (3/4)</td><td>Booting</td></tr>"
                                          "<tr><td  align=center>  0% (0/0)</td><td>Unused</td></tr></table><p>&nbsp;</p>\r"));
        }
    }
}

} // namespace
