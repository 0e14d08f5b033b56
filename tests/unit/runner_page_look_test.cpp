// The pages' zoom, kept per student, and their dark look.
#include "banks/records.h"
#include "platform/colour_scheme.h"
#include "runner/page_theme.h"
#include "runner/page_zoom.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct page_zoom_test : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    // The test id is the prefix of every zoom file name.
    void SetUp() override { test_descriptor.test_id = QStringLiteral("48101"); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.file_path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// The ladder has rungs at 0.5, 0.9, 1.0, 1.1, 1.25, 1.5 and 3.0, among others. A value between
// rungs moves to the next rung in the step's direction, and a value outside the ends moves back
// onto the nearer end.
TEST_F(page_zoom_test, steps_stay_on_the_ladder_and_within_its_ends)
{
    const struct {
        double from;
        int direction;
        double to;
    } steps[] = {
        {1.0, 1, 1.1}, {1.0, -1, 0.9}, {1.1, -1, 1.0}, {3.0, 1, 3.0}, {0.5, -1, 0.5},
        {1.3, 1, 1.5}, {1.3, -1, 1.25}, // between steps: the next one on the ladder
        {9.0, -1, 3.0}, {0.1, 1, 0.5},  // outside it: back onto its end
    };
    for (const auto &s : steps)
        EXPECT_DOUBLE_EQ(zoom_step(s.from, s.direction), s.to) << s.from << " " << s.direction;
}

TEST_F(page_zoom_test, only_the_zoom_keys_zoom)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<double> zoom;
    } keys[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier, 1.1},
        {Qt::Key_0, Qt::ControlModifier, 1.0},
        {Qt::Key_Equal, Qt::NoModifier, std::nullopt},
        {Qt::Key_0, Qt::NoModifier, std::nullopt},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, std::nullopt},
        {Qt::Key_M, Qt::ControlModifier, std::nullopt},
    };
    for (const auto &k : keys) {
        const QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers);
        // From 1.25: Ctrl with =, Shift+Plus or keypad Plus goes up to 1.5, Ctrl+Minus goes down
        // to 1.1, and Ctrl+0 resets to 1.0. Without Ctrl, with Alt added, or with any other key,
        // the result is nullopt, meaning the key isn't handled.
        EXPECT_EQ(zoom_for_key(event, 1.25), k.zoom) << k.key << " " << k.modifiers;
    }
}

TEST_F(page_zoom_test, the_zoom_is_the_students_own_and_a_bad_file_reads_as_normal)
{
    save_page_zoom(QStringLiteral("o'brien"), 1.75);
    // The name is upper-cased and its apostrophe becomes a blank, giving "48101.O BRIEN.view".
    EXPECT_TRUE(QFile::exists(folder.file_path(QStringLiteral("48101.O BRIEN.view"))));
    EXPECT_DOUBLE_EQ(read_page_zoom(QStringLiteral("o'brien")), 1.75);
    // A student without a file reads normal_zoom.
    EXPECT_DOUBLE_EQ(read_page_zoom(QStringLiteral("someone else")), normal_zoom);

    const std::pair<const char *, QByteArray> files[] = {
        {"torn", "zoo"},
        {"not_a_number", "zoom=big\r\n"},
        {"too_small", "zoom=0.01\r\n"},
        {"too_large", "zoom=40\r\n"},
        {"not_finite", "zoom=nan\r\n"},
        {"empty", ""},
    };
    // Each torn, non-numeric, out-of-range, non-finite or empty file reads as normal_zoom rather
    // than an error.
    for (const auto &[name, bytes] : files) {
        write(QStringLiteral("48101.STUDENT.view"), bytes);
        EXPECT_DOUBLE_EQ(read_page_zoom(QStringLiteral("student")), normal_zoom) << name;
    }
    write(QStringLiteral("48101.STUDENT.view"), "other=1\r\nzoom=0.8\r\n");
    // The zoom line is found even after other keys, and "student" maps to the upper-cased STUDENT
    // file.
    EXPECT_DOUBLE_EQ(read_page_zoom(QStringLiteral("student")), 0.8); // found whatever the case
    QFile::remove(folder.file_path(QStringLiteral("48101.STUDENT.view")));
    // A folder with the file's name can't be read as a file, so the zoom falls back to normal.
    ASSERT_TRUE(QDir(folder.file_path(QString())).mkdir(QStringLiteral("48101.STUDENT.view")));
    EXPECT_DOUBLE_EQ(read_page_zoom(QStringLiteral("student")), normal_zoom); // a folder by that name
}

TEST(page_theme, the_dark_block_closes_the_head_and_only_under_a_dark_scheme)
{
    program_sandbox sandbox;
    const QString head = QStringLiteral("<html>\r\n<head>\r\n<style>a{}</style>\r\n</HEAD>\r\n<body>\r\n");
    use_colour_scheme(colour_scheme::light);
    // Under the light scheme, the head is returned unchanged and the answer page gets no theme.
    EXPECT_EQ(with_page_theme(head), head);
    EXPECT_EQ(answer_page_theme(), QString());

    use_colour_scheme(colour_scheme::dark);
    const QString dark = with_page_theme(head);
    const qsizetype block = dark.indexOf(QStringLiteral("<style>:root { color-scheme: dark; }"));
    // The dark block goes after the page's own style, so its rules come later in the head.
    ASSERT_GT(block, dark.indexOf(QStringLiteral("<style>a{}</style>")));
    EXPECT_TRUE(dark.endsWith(QStringLiteral("</style>\r\n</HEAD>\r\n<body>\r\n")));
    // Cutting out the block gives back the original head exactly, so nothing else is touched.
    EXPECT_EQ(QString(dark).remove(block, dark.indexOf(QStringLiteral("</HEAD>")) - block), head);
    // A head without its end gets the block after it.
    EXPECT_TRUE(with_page_theme(QStringLiteral("<style>a{}</style>")).startsWith(QStringLiteral("<style>a{}</style><style>")));
    // The answer page's own theme also carries the dark colour scheme.
    EXPECT_TRUE(answer_page_theme().contains(QStringLiteral("color-scheme: dark")));
}

} // namespace
