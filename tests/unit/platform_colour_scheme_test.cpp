// The windows follow the desktop's colour scheme, and text stays readable on the colours
// the windows set themselves.
#include "platform/colour_scheme.h"
#include "platform/controls.h"
#include "tests/support/program_sandbox.h"
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// After each test the light scheme is applied again, so later tests start from the light palette.
struct colour_scheme_test : testing::Test {
    program_sandbox sandbox;
    void TearDown() override
    {
        use_colour_scheme(colour_scheme::light);
        follow_colour_scheme();
    }
};

// Going by the cases, portal value 1 chooses dark and 2 chooses light. Any other value falls back
// to the window colour's darkness.
TEST_F(colour_scheme_test, the_portal_decides_and_else_the_palette)
{
    const QColor light_window(0xef, 0xef, 0xef), dark_window(0x2b, 0x2f, 0x35);
    const struct {
        const char *name;
        int portal;
        QColor window;
        colour_scheme scheme;
    } cases[] = {
        {"prefers_dark_over_a_light_palette", 1, light_window, colour_scheme::dark},
        {"prefers_light_over_a_dark_palette", 2, dark_window, colour_scheme::light},
        {"no_preference_dark_palette", 0, dark_window, colour_scheme::dark},
        {"no_preference_light_palette", 0, light_window, colour_scheme::light},
        {"unknown_value_dark_palette", 3, dark_window, colour_scheme::dark},
    };
    for (const auto &c : cases)
        EXPECT_EQ(choose_colour_scheme(c.portal, c.window), c.scheme) << c.name;
}

TEST_F(colour_scheme_test, a_dark_scheme_darkens_the_windows_and_a_light_one_gives_the_palette_back)
{
    use_colour_scheme(colour_scheme::light);
    follow_colour_scheme();
    // The light palette is saved so the test can later check that switching back restores it
    // exactly.
    const QPalette light = QApplication::palette();
    ASSERT_FALSE(dark_palette_in_use());

    use_colour_scheme(colour_scheme::dark);
    follow_colour_scheme();
    EXPECT_TRUE(dark_palette_in_use());
    // Window text lighter than 180 shows the dark palette puts light text on dark windows.
    EXPECT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 180);

    use_colour_scheme(colour_scheme::light);
    follow_colour_scheme();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), light.color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), light.color(QPalette::Text));
}

TEST_F(colour_scheme_test, text_on_a_colour_the_window_sets_reads_under_either_palette)
{
    const struct {
        const char *name;
        colour_scheme scheme;
        QColor background;
        QColor text;
    } cases[] = {
        {"dark_scheme_white_panel", colour_scheme::dark, Qt::white, Qt::black},
        {"dark_scheme_navy_bar", colour_scheme::dark, QColor(0x10, 0x2a, 0x54), Qt::white},
        // The light palette's text is left as it was.
        {"light_scheme_navy_bar", colour_scheme::light, QColor(0x10, 0x2a, 0x54), QApplication::palette().color(QPalette::WindowText)},
    };
    // Each case switches the scheme, then builds a panel with its own background and checks the
    // text colour a child label inherits.
    for (const auto &c : cases) {
        use_colour_scheme(c.scheme);
        follow_colour_scheme();
        QWidget panel;
        // Under the dark scheme the text colour is chosen to contrast with the panel's background:
        // black on white, white on navy.
        set_back_color(&panel, c.background);
        QLabel label(&panel);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), c.text) << c.name;
    }
}

} // namespace
