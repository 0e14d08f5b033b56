// The browser control in a real web view: a written page can be read back and its
// elements call the program.
#include "platform/errors.h"
#include "platform/event_wait.h"
#include "platform/html_view.h"
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// The relays name their slot as a string, "HTML_Click", which Qt's meta-object system can call
// only on a declared slot, hence Q_OBJECT and the moc include at the end.
class relay_target : public QObject {
    Q_OBJECT
public:
    // One argument per relay call, in the order the calls arrived.
    QStringList calls;
public slots:
    void HTML_Click(const QString &argument) { calls << argument; }
};

// Form frm holds a radio group of two with the second checked, two checkboxes with only ans2
// checked, and a filled text field; the link Exhibit1 gives the relay tests an element to click.
const char *form_page = "<html><body><form name=frm>"
                        "<input type=radio name=\"radio1\" value=V1>A<br>"
                        "<input checked type=radio name=\"radio1\" value=V2>B<br>"
                        "<input type=checkbox name=ans1 value=1><input type=checkbox checked name=ans2 value=2>"
                        "<input type=text name=txt_fill value=\"typed it\">"
                        "</form><a href=\"javascript:; void(' ');\" id=\"Exhibit1\" onclick=myfunction()>Exhibit # 1</a>"
                        "</body></html>";

struct html_view_test : testing::Test {
    html_view view{nullptr};
    void SetUp() override
    {
        // The folder is removed when SetUp returns; by then the blank page has loaded, and every
        // later page is written into the view.
        QTemporaryDir dir;
        const QString blank = dir.filePath(QStringLiteral("blank.htm"));
        QFile file(blank);
        file.open(QIODevice::WriteOnly);
        file.write("<html><body></body></html>");
        file.close();
        view.resize(400, 300);
        view.show();
        // The scheme is written in capitals; URL schemes are case-insensitive, so this is still a
        // file URL.
        view.navigate(QStringLiteral("FILE://") + blank);
        // Waits up to 20 s for loading to end; if it does not, the test stops before any document
        // is written.
        ASSERT_TRUE(wait_until([&] { return !view.busy(); }, 20000));
        view.write_document(QString::fromLatin1(form_page));
    }
};
} // namespace

TEST_F(html_view_test, reads_the_form_back)
{
    // The document comes back exactly as written.
    EXPECT_EQ(view.written_document(), QString::fromLatin1(form_page));
    const html_form form = view.read_form().value();
    // radio_checked takes the group name and a zero-based index within the group.
    EXPECT_FALSE(form.radio_checked(QStringLiteral("radio1"), 0));
    EXPECT_TRUE(form.radio_checked(QStringLiteral("radio1"), 1));
    EXPECT_FALSE(form.checkbox_checked(QStringLiteral("ans1")));
    EXPECT_TRUE(form.checkbox_checked(QStringLiteral("ans2")));
    EXPECT_EQ(form.text_value(QStringLiteral("txt_fill")), QStringLiteral("typed it"));
    // This checks the first radio and so unchecks the second: set_answer_input counts from 1,
    // while radio_checked counts from 0.
    ASSERT_TRUE(view.set_answer_input(1, true));
    ASSERT_TRUE(view.set_text_input(QStringLiteral("chmod")));
    const html_form changed = view.read_form().value();
    EXPECT_TRUE(changed.radio_checked(QStringLiteral("radio1"), 0));
    EXPECT_FALSE(changed.radio_checked(QStringLiteral("radio1"), 1));
    EXPECT_EQ(changed.text_value(QStringLiteral("txt_fill")), QStringLiteral("chmod"));
}

TEST_F(html_view_test, a_missing_element_raises)
{
    const html_form form = view.read_form().value();
    // A missing name, or an index past the group's two buttons, throws app_error rather than
    // giving false.
    EXPECT_THROW(form.checkbox_checked(QStringLiteral("ans3")), app_error);
    EXPECT_THROW(form.radio_checked(QStringLiteral("radio1"), 2), app_error);
    EXPECT_THROW(form.text_value(QStringLiteral("nothing")), app_error);
    view.write_document(QStringLiteral("<html><body>no form</body></html>"));
    const std::optional<html_form> none = view.read_form();
    // A page without the form still gives a form; its absence shows only as app_error on each
    // lookup.
    ASSERT_TRUE(none.has_value()) << "a page without the form answers all the same";
    EXPECT_THROW(none->text_value(QStringLiteral("txt_fill")), app_error);
}

// One script reads the page on show, writes the next one and attaches its relays.
TEST_F(html_view_test, the_next_page_is_written_in_the_script_that_reads_this_one)
{
    ASSERT_TRUE(view.set_answer_input(1, true));
    relay_target target;
    const QString next = QStringLiteral("<html><body><form name=frm><input type=checkbox name=ans1 value=1></form>"
                                        "<a href=\"javascript:; void(' ');\" id=\"Exhibit2\" onclick=myfunction()>Exhibit # 2</a>"
                                        "</body></html>");
    // Reads the page being left and writes the next one with its relays in one script; the relay
    // for Exhibit1 finds no such element in the new page.
    const std::optional<html_form> left = view.read_form_and_write_document(
        next, {{QStringLiteral("Exhibit1"), &target, "HTML_Click", QStringLiteral("1")},
               {QStringLiteral("Exhibit2"), &target, "HTML_Click", QStringLiteral("2")}});
    ASSERT_TRUE(left.has_value());
    // The change made before the call is in the returned form, so the old page was read before it
    // was replaced.
    EXPECT_TRUE(left->radio_checked(QStringLiteral("radio1"), 0)) << "the page left, as it was answered";
    EXPECT_EQ(left->text_value(QStringLiteral("txt_fill")), QStringLiteral("typed it"));
    EXPECT_EQ(view.written_document(), next);
    const html_form now = view.read_form().value();
    EXPECT_FALSE(now.checkbox_checked(QStringLiteral("ans1")));
    EXPECT_THROW(now.text_value(QStringLiteral("txt_fill")), app_error);
    // The relay call arrives asynchronously, hence the wait of up to 5 s.
    ASSERT_TRUE(view.click_element(QStringLiteral("Exhibit2")));
    EXPECT_TRUE(wait_until([&] { return !target.calls.isEmpty(); }, 5000));
    EXPECT_EQ(target.calls, QStringList{QStringLiteral("2")}) << "only the relay whose element the page has";
}

TEST_F(html_view_test, a_relay_click_reaches_the_named_procedure)
{
    relay_target target;
    // The relay list is passed along with the document, so the link is wired as soon as the page
    // is written.
    view.write_document(QString::fromLatin1(form_page), {{QStringLiteral("Exhibit1"), &target, "HTML_Click", QStringLiteral("1")}});
    ASSERT_TRUE(view.click_element(QStringLiteral("Exhibit1")));
    EXPECT_TRUE(wait_until([&] { return !target.calls.isEmpty(); }, 5000));
    EXPECT_EQ(target.calls, QStringList{QStringLiteral("1")});
}

TEST_F(html_view_test, a_page_that_does_not_answer_in_time_gives_no_form)
{
    // The page is busy for longer than the program waits for it.
    view.set_script_timeout(300);
    // A busy loop of 1.5 s blocks the page's script thread, so any read queued behind it cannot
    // answer within the 300 ms timeout.
    view.page()->runJavaScript(QStringLiteral("var end = Date.now() + 1500; while (Date.now() < end) {}"));
    QElapsedTimer waited;
    waited.start();
    // After the timeout the read gives no form instead of waiting for the page.
    EXPECT_FALSE(view.read_form().has_value());
    // At least the whole timeout must have passed before giving up.
    EXPECT_GE(waited.elapsed(), 300);
    // The combined read and write gives nothing either while the page still does not answer.
    EXPECT_FALSE(view.read_form_and_write_document(QStringLiteral("<html><body>later</body></html>"), {}).has_value());
}

#include "html_view_test.moc"
