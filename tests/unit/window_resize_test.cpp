// Resizing the windows that can be resized: each keeps its least size, and its browser and
// buttons follow the new size.
#include "banks/records.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/window_names.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh program sandbox and temporary working folder, so the forms and files one
// test creates do not carry over into the next.
struct window_resize : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    // Shows the window and gives its client area the size, in pixels.
    static form *resized(const QString &name, QSize client)
    {
        form *window = forms::get(name);
        window->show();
        QWidget *area = window->centralWidget();
        // Adds the gap between the wanted and current client area to the whole window, so the
        // frame around the central widget is kept: a 920 x 640 window with a 900 x 600 area asked
        // for 300 x 200 becomes 320 x 240.
        window->resize(window->size() + client - area->size());
        // Lets the event loop handle the resize so the form's layout has run before geometry is
        // read.
        QTest::qWait(50);
        return window;
    }
    static QRect place_of(form *window, const char *control)
    {
        auto *found = window->findChild<QWidget *>(QString::fromLatin1(control));
        EXPECT_NE(found, nullptr) << control;
        // Returns an empty rectangle when the control is missing, so the caller's comparison fails
        // instead of dereferencing null; positions are in twips.
        return found ? twips_geometry(found) : QRect();
    }
};

TEST_F(window_resize, the_question_window_keeps_its_browser_panel_and_button_bar_in_place)
{
    // 900 x 600 pixels are 13500 x 9000 twips.
    form *window = resized(window_names::question, {900, 600});
    EXPECT_EQ(place_of(window, "WebBrowser1"), QRect(0, 0, 12615, 7875));
    EXPECT_EQ(place_of(window, "Frame1"), QRect(12615, 0, 735, 7875));
    EXPECT_EQ(place_of(window, "Frame2"), QRect(1695, 7980, 10095, 975)); // centred below

    window = resized(window_names::question, {300, 200});
    // The request is below the least size, so the client area is held at its minimum and the
    // browser is checked at that size.
    EXPECT_EQ(twips_geometry(window->centralWidget()).size(), QSize(9540, 6960)) << "the least size";
    EXPECT_EQ(place_of(window, "WebBrowser1"), QRect(0, 0, 8655, 5835));
}

TEST_F(window_resize, the_answer_window_grows_to_its_least_size_and_keeps_its_margins)
{
    form *window = resized(window_names::answer, {300, 200});
    EXPECT_EQ(twips_geometry(window->centralWidget()).size(), QSize(9540, 6960));
    EXPECT_EQ(place_of(window, "Text1"), QRect(120, 120, 9345, 5730));
    EXPECT_EQ(place_of(window, "Frame1"), QRect(135, 5835, 9255, 1095));

    window = resized(window_names::answer, {800, 600});
    EXPECT_EQ(place_of(window, "Text1"), QRect(120, 120, 11805, 7770));
    // Frame1 keeps its size; only its left edge moves as the client area widens.
    EXPECT_EQ(place_of(window, "Frame1"), QRect(1365, 7875, 9255, 1095));
}

TEST_F(window_resize, the_viewers_grow_to_their_least_size_and_centre_their_close_button)
{
    // Each row names a viewer, its browser control, and the window size and close-button place
    // expected once it is clamped to its minimum.
    const struct {
        const QString &name;
        const char *browser;
        QSize least;   // twips
        QRect close;   // at the least size, twips
    } viewers[] = {
        {window_names::exhibit, "Text1", {10125, 5955}, {4335, 5685, 1455, 255}},
        {window_names::diagram, "Image1", {11040, 7455}, {4665, 7005, 1695, 375}},
    };
    for (const auto &v : viewers) {
        form *window = forms::get(v.name);
        window->show();
        // Twenty pixels is below every least size listed, so the window is clamped; here the whole
        // window, not its client area, is measured.
        window->resize(20, 20);
        QTest::qWait(50);
        EXPECT_EQ(twips_geometry(window).size(), v.least) << v.name.toStdString();
        EXPECT_EQ(place_of(window, "Command1"), v.close) << v.name.toStdString();
    }
}

TEST_F(window_resize, the_setup_screen_keeps_its_least_size)
{
    // The command line is set before the setup form is fetched.
    set_command_line(QStringLiteral("48101"));
    form *window = forms::get(window_names::setup);
    window->show();
    window->resize(100, 100);
    QTest::qWait(50);
    EXPECT_EQ(twips_geometry(window).size(), QSize(9780, 6795));
    // Sizes are given in twips through px, and reading back exactly 12000 x 9000 needs the
    // conversion to round-trip.
    window->resize(px(12000), px(9000));
    QTest::qWait(50);
    EXPECT_EQ(twips_geometry(window).size(), QSize(12000, 9000));
}

} // namespace
