// The manual-page window on this computer's own manual (the tests install man-db and
// manpages), and the line of links the flash cards offer.
#include "manual_pages/manual_links.h"
#include "platform/event_wait.h"
#include "platform/forms.h"
#include "platform/window_names.h"
#include "tests/support/program_sandbox.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets its own program_sandbox as a member, so the sandbox is built before the test body
// runs and is destroyed only after the test and its TearDown finish.
struct manual_page_window_test : testing::Test {
    program_sandbox sandbox;

    // The form is looked up by name on every call rather than kept. Once the window is closed this
    // returns null, and the tests rely on that to check that closing really removed it.
    static form *window() { return forms::find(window_names::manual_page); }
    template <class T>
    static T *control(const char *name)
    {
        // EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros can only be used in
        // functions returning void. The name is streamed into the failure message so a missing
        // control can be identified.
        auto *found = window()->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString status() { return control<QLabel>("lbl_status")->text(); }
    // The text of the document on show, as the page view draws it.
    static QString page_text()
    {
        // The result lives in a shared_ptr that the callback holds a copy of. If the wait below
        // times out and this function returns, a late callback still writes into live storage
        // rather than into a destroyed local.
        auto text = std::make_shared<std::optional<QString>>();
        control<QWebEngineView>("page_view")->page()->toPlainText([text](const QString &t) { *text = t; });
        // toPlainText answers asynchronously, so the event loop is run for up to 5000 ms. On
        // timeout the value stays empty and an empty string is returned, so the contains checks
        // fail instead of hanging.
        wait_until([&] { return text->has_value(); }, 5000);
        return text->value_or(QString());
    }
};

TEST_F(manual_page_window_test, shows_a_page_of_this_computer_with_find_and_zoom)
{
    open_manual_page(QStringLiteral("intro(1)"), QStringLiteral("intro(1) manual page"));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("intro(1) - Manual Page"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("intro(1) from the manual installed on this computer"))) << status().toStdString();
    const QString text = page_text();
    EXPECT_TRUE(text.contains(QStringLiteral("introduction to user commands"))) << text.left(300).toStdString();

    control<QLineEdit>("txt_find")->setText(QStringLiteral("introduction to user commands"));
    auto *found = control<QLabel>("lbl_find_result");
    wait_until([&] { return !found->text().isEmpty(); }, 5000);
    // The searched phrase occurs once in intro(1), so the result label reads "1 of 1".
    EXPECT_EQ(found->text(), QStringLiteral("1 of 1"));
    control<QLineEdit>("txt_find")->setText(QStringLiteral("no such words in it"));
    // The label already holds text from the previous search, so the wait is for it to change
    // rather than for it to be non-empty.
    wait_until([&] { return found->text() != QStringLiteral("1 of 1"); }, 5000);
    EXPECT_EQ(found->text(), QStringLiteral("Not found"));

    auto *view = control<QWebEngineView>("page_view");
    control<QPushButton>("cmd_zoom_in")->click();
    // One click of zoom in moves the factor from 1.0 to 1.1.
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.1);
    // Six clicks take 1.1 down to 0.5. The remaining clicks check that the factor stays at that
    // floor, and that zoom out is then disabled.
    for (int i = 0; i < 20; ++i)
        control<QPushButton>("cmd_zoom_out")->click();
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 0.5);
    EXPECT_FALSE(control<QPushButton>("cmd_zoom_out")->isEnabled());

    // Another page takes this one's place in the same window.
    open_manual_page(QStringLiteral("passwd(5)"), QStringLiteral("passwd(5) manual page"));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("passwd(5) - Manual Page"));
    EXPECT_TRUE(page_text().contains(QStringLiteral("the password file")));
    // The same view is reused for the new page, so the zoom set before it carries over.
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 0.5);

    control<QPushButton>("cmd_close")->click();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(manual_page_window_test, a_page_not_installed_is_told_with_the_reference)
{
    // The second argument is the question's reference text, and it is repeated in the notice that
    // is shown.
    open_manual_page(QStringLiteral("vexo-no-such-page(7)"), QStringLiteral("vexo-no-such-page(7) manual page; RFC 1034"));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(status(), QStringLiteral("vexo-no-such-page(7) is not installed on this computer"));
    const QString text = page_text();
    EXPECT_TRUE(text.contains(QStringLiteral("This manual page is not installed on this computer."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The question's reference: vexo-no-such-page(7) manual page; RFC 1034")));
}

TEST_F(manual_page_window_test, anything_but_one_page_opens_nothing)
{
    // Each of these is not exactly one page title: it is a phrase, an option-like name, a shell
    // substitution, or empty. So no window may open for any of them.
    for (const char *not_a_page : {"passwd(5) manual page", "-H(1)", "$(id)(1)", ""})
        open_manual_page(QString::fromLatin1(not_a_page), QString());
    EXPECT_EQ(window(), nullptr);
}

TEST_F(manual_page_window_test, over_a_modal_window_it_is_modal_itself_and_goes_with_it)
{
    auto host = std::make_unique<QWidget>();
    host->setWindowModality(Qt::ApplicationModal);
    host->show();
    open_manual_page(QStringLiteral("intro(1)"), QString());
    ASSERT_NE(window(), nullptr);
    // Opened over an application-modal widget, the manual window becomes the modal window itself,
    // so it can still be used.
    EXPECT_EQ(QGuiApplication::modalWindow(), window()->windowHandle());
    // Destroying the host also takes the manual window away.
    host.reset();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(manual_page_window_test, the_flash_cards_line_of_links_opens_each_page)
{
    QWidget card;
    auto *links = new manual_links_label(&card);
    card.show();
    links->show_reference(QStringLiteral("RFC 1034, section 3.1"));
    // A reference with no manual page in it leaves the line of links hidden.
    EXPECT_TRUE(links->isHidden());
    links->show_reference(QStringLiteral("passwd(5) and intro(1) manual pages"));
    EXPECT_FALSE(links->isHidden());
    // The accessible name lists the pages in the order they appear in the text.
    EXPECT_EQ(links->accessibleName(), QStringLiteral("Manual pages: passwd(5), intro(1)"));

    // From the keyboard: into the line, to its second link, and open it.
    links->setFocus();
    // Starting from focus on the line, two Tabs reach its second link, intro(1), and Return opens
    // it.
    QTest::keyClick(links, Qt::Key_Tab);
    QTest::keyClick(links, Qt::Key_Tab);
    QTest::keyClick(links, Qt::Key_Return);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("intro(1) - Manual Page"));
}

} // namespace
