// The question page, byte for byte, against texts written out by hand.
#include "banks/globals.h"
#include "banks/records.h"
#include "runner/question_page.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {

// Page lines are joined by carriage return plus line feed, so every expected text uses the same
// pair.
const QString CRLF = QStringLiteral("\r\n");

struct question_page_test : testing::Test {
    program_sandbox sandbox;
    question_record record;
    void SetUp() override
    {
        // The trailing slash is kept because picture paths are this prefix plus the file name, as
        // in "/opt/p/vexo/net.gif" below.
        app_state.media_dir = QStringLiteral("/opt/p/vexo/");
        app_state.font_size = 12;
        app_state.font_name = QStringLiteral("Arial");
        // Sets labels "A.\t" through "F.\t". For example, k = 3 gives 'A' + 2, that is "C.\t", as
        // in "C.\tthree".
        for (int k = 1; k <= 6; ++k)
            app_state.answer_labels[k] = QString(QChar(u'A' + k - 1)) + QStringLiteral(".\t");
        test_descriptor.catalogue_id = QStringLiteral("48101");
        // Position 3 appears in the page as " 3.) " before the question text.
        quiz.current_position = 3;
        // With this set to 1, the check-box instruction names the number of answers. The check-box
        // test turns it off to get the generic wording.
        options.show_answer_count = 1;
        record.text = QStringLiteral("Which one?");
        record.answer[1] = QStringLiteral("one");
        record.answer[2] = QStringLiteral("two");
        record.answer[3] = QStringLiteral("three");
        // Three answers give "varcount=3" and three inputs on the page, labelled a to c.
        quiz.answer_count = 3;
    }

    // Everything before the answer block, for font size 12 and font Arial, position 3.
    static QString opening(const QString &text)
    {
        // The opening is the style block (font size, then font family), the table, the
        // Question_active.gif image from media_dir, and the position and text ending in "<p>".
        return CRLF + "<style>" + CRLF + "BODY{font-size: 12pt}" + CRLF + "TABLE{font-size: 12pt}" + CRLF + "BODY{font-family:Arial}" + CRLF
            + "</style>" + CRLF + "<table border=0 cellpadding=0 cellspacing=0 width=100% height=100% >"
            + "<tr><td align=top height=2><img  align=top onclick=\"tabclick(1)\" src=\"/opt/p/vexo/Question_active.gif\"></td></tr>"
            + "<tr><td valign=top> 3.) " + text + "<p>";
    }
    // Everything after the instruction and notices.
    static QString closing(const QString &extras)
    {
        // The closing is the explanation marker, the table ends and two script blocks. Exhibits,
        // diagrams and tutor text passed as extras go last, just before "</BODY>".
        return "<zzexplanation></td></tr></td></tr></table>" + CRLF + "<script language=vbscript>" + CRLF + "On Error Resume Next" + CRLF
            + "dim myDoc" + CRLF + "myDoc = document.frm.elements(0).type" + CRLF + "if myDoc = \"button\" then " + CRLF
            + "document.frm.NEXT.focus" + CRLF + "else" + CRLF + "document.frm.elements(0).focus" + CRLF + "end if" + CRLF + "</script>"
            + "<script language=javascript>" + CRLF + "Function myfunction()" + CRLF + "{" + CRLF + "return 0;" + CRLF + "};" + CRLF
            + "</script>" + CRLF + CRLF + extras + "</BODY>";
    }
};

} // namespace

// Only the chosen answer gets "checked", and values run V1 to V3. The last radio line has no line
// end before the closing cells, unlike the check-box layout.
TEST_F(question_page_test, radio_buttons_with_the_chosen_answer_ticked)
{
    app_state.input_kind = QStringLiteral("Radio_Button");
    record.chosen[2] = 1;
    // The radio layout leaves an empty line after the script block, which the check-box layout
    // does not.
    const QString expected = opening("Which one?") + "<SCRIPT LANGUAGE=VBScript>" + CRLF + "varcount=3" + CRLF
        + " questiontype=\"radio\" </SCRIPT>" + CRLF + CRLF + "<input  type=radio accesskey=\"a\"  name=\"radio1\" value=V1>A.\tone</option><br>"
        + CRLF + "<input checked type=radio accesskey=\"b\"  name=\"radio1\" value=V2>B.\ttwo</option><br>" + CRLF
        + "<input  type=radio accesskey=\"c\"  name=\"radio1\" value=V3>C.\tthree</option><br>" + "</td></tr><tr><td ><p align=center>"
        + "Select the 1 Best Answer." + closing(QString());
    EXPECT_EQ(build_question_page(record), expected);
}

// In the check-box layout, "checked" comes after the access key. Each box is named ans1 to ans3
// with values 1 to 3, and a line end follows the last box.
TEST_F(question_page_test, check_boxes_announce_the_number_only_when_asked)
{
    app_state.input_kind = QStringLiteral("Check_Box");
    app_state.correct_count = 2;
    record.chosen[3] = 1;
    const QString boxes = opening("Which one?") + "<SCRIPT LANGUAGE=VBScript>" + CRLF + "varcount=3" + CRLF
        + " questiontype=\"multiple\" </SCRIPT>" + CRLF + "<input type=checkbox accesskey=\"a\"  name=ans1 value=1>A.\tone</option><br>" + CRLF
        + "<input type=checkbox accesskey=\"b\"  name=ans2 value=2>B.\ttwo</option><br>" + CRLF
        + "<input type=checkbox accesskey=\"c\" checked name=ans3 value=3>C.\tthree</option><br>" + CRLF + "</td></tr><tr><td ><p align=center>";
    // correct_count 2 with the count shown gives "Select the 2 best answers.".
    EXPECT_EQ(build_question_page(record), boxes + "Select the 2 best answers." + closing(QString()));
    options.show_answer_count = 0;
    // With the count hidden, the same page asks for "the correct answers".
    EXPECT_EQ(build_question_page(record), boxes + "Select the correct answers." + closing(QString()));
}

TEST_F(question_page_test, fill_in_box_drops_quotes_and_apostrophes)
{
    app_state.input_kind = QStringLiteral("Fill_In");
    record.typed_answer = QStringLiteral("it's \"ls\"");
    // The typed answer loses its apostrophe and both double quotes: "it's \"ls\"" becomes "its
    // ls". Here varcount is 1, with a space after it.
    const QString expected = opening("Which one?") + "<SCRIPT LANGUAGE=VBScript>" + CRLF + "varcount=1 " + CRLF
        + " questiontype=\"fill\" </SCRIPT>" + CRLF + "<p>&nbsp;</p><p align=center><input type=text name=txt_fill size=40 value=\"its ls\">"
        + "</p onblur=alert(\"hi\")><p align=center><b>Please Type Answer In Box Above</b></p><br>" + "</td></tr><tr><td ><p align=center>"
        + "Type the answer into the box" + closing(QString());
    EXPECT_EQ(build_question_page(record), expected);
}

TEST_F(question_page_test, drag_and_drop_has_no_answers_and_no_picture)
{
    app_state.input_kind = QStringLiteral("Drag_Drop");
    // The "xxxdnd" marker in diagram slot 1 produces neither answer inputs nor a picture, so only
    // the Next instruction follows the text.
    record.diagram[1] = QStringLiteral("xxxdnd");
    const QString expected = opening("Which one?") + "</td></tr><tr><td ><p align=center>" + "Click the Next button when finished" + closing(QString());
    EXPECT_EQ(build_question_page(record), expected);
}

TEST_F(question_page_test, exhibit_diagrams_and_tutor)
{
    app_state.input_kind = QStringLiteral("Drag_Drop");
    record.exhibit[1] = QStringLiteral("show.txt");
    record.diagram[1] = QStringLiteral("net.gif");
    // Slot 2 holds a number rather than a file. The expected page shows Diagram 1 and Diagram 3
    // but no Diagram 2.
    record.diagram[2] = QStringLiteral("1900");
    record.diagram[3] = QStringLiteral("lan.gif");
    // A tutor id without an extension is expected to link a .wmv file named after it. "12.mp3"
    // later is used as given.
    record.tutor_id = QStringLiteral("12");
    record.text = QStringLiteral("See <img src=\"a.gif\"> and <img src=\"b.gif\">");
    // One notice is expected for the exhibit and diagrams, and another for the tutor.
    const QString notices = "<br><center><b>Please Scroll Down to See Exhibits and/or Diagrams<br><center><b>Please Scroll Down to See Online Tutor";
    const QString pictures = "<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit1\"onclick=myfunction()>Exhibit #  1 Click Here</a><br>"
                             "<hr>Diagram  1<br><img src=\"/opt/p/vexo/net.gif\"><p><hr>Diagram  3<br><img src=\"/opt/p/vexo/lan.gif\"><p>";
    const QString start = opening("See <img src=\"/opt/p/vexo/a.gif\"> and <img src=\"b.gif\">") + "</td></tr><tr><td ><p align=center>"
        + "Click the Next button when finished" + notices;
    const QString linked = pictures + "<hr>" + CRLF + "<a target=\"_blank\" href=\"https://media.kelvo.example/kelvoTV/tests/48101/12.wmv\"> " + CRLF
        + "Click Here to View the Online Tutor</a>" + CRLF;
    // with_media_paths is applied before building, because build_question_page leaves the record's
    // text untouched.
    EXPECT_EQ(build_question_page(with_media_paths(record)), start + closing(linked));

    // embed_player 1 replaces the plain tutor link with an embedded player object, followed by a
    // link for when it cannot be seen.
    app_state.embed_player = 1;
    record.tutor_id = QStringLiteral("12.mp3");
    const QString player = "<center>" + CRLF + "<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">" + CRLF
        + "  <param name=\"AutoStart\" value=\"0\">" + CRLF
        + "  <param name=\"Filename\" value=\"https://media.kelvo.example/kelvoTV/tests/48101/12.mp3\">" + CRLF + "</object>" + CRLF
        + "</center>" + CRLF;
    const QString embedded = pictures + "<hr>Click the Play Button to Start the Online Tutor<br><br>" + CRLF + player + CRLF
        + "<br><p align=\"center\">" + CRLF + "<a target=\"_blank\" href=\"https://www.kelvo.example/player/download.htm\">" + CRLF
        + "Click Here</a> If You Cannot See the Online Tutor</p>" + CRLF;
    EXPECT_EQ(build_question_page(with_media_paths(record)), start + closing(embedded));
}

TEST_F(question_page_test, building_changes_nothing_and_no_size_chosen_is_twelve)
{
    app_state.input_kind = QStringLiteral("Drag_Drop");
    // A size of 0 must come out as 12 in the page while app_state keeps the 0.
    app_state.font_size = 0;
    record.text = QStringLiteral("See <img src=\"a.gif\">");
    // The copy taken here lets the test check that building the page does not alter the record's
    // text.
    const question_record before = record;
    EXPECT_TRUE(build_question_page(record).startsWith(CRLF + "<style>" + CRLF + "BODY{font-size: 12pt}"));
    EXPECT_EQ(app_state.font_size, 0);
    EXPECT_EQ(record.text, before.text);
    EXPECT_EQ(with_media_paths(record).text, QStringLiteral("See <img src=\"/opt/p/vexo/a.gif\">"));
    // Sizes below 1 (0 and -3) become 12, while 1 and 18 are kept as chosen.
    const std::pair<int, int> sizes[] = {{0, 12}, {-3, 12}, {1, 1}, {18, 18}};
    for (const auto &[chosen, used] : sizes)
        EXPECT_EQ(page_font_size(chosen), used) << chosen;
}

TEST(page_head, has_fifty_lines_and_the_empty_lines_after_the_marked_ones)
{
    const QStringList lines = build_page_head().split(QStringLiteral("\r\n"));
    // 65 line ends split into 66 pieces. The last piece is whatever follows the final line end.
    ASSERT_EQ(lines.size(), 50 + 15 + 1); // 50 lines, 15 empty lines, the text after the last line end
    EXPECT_EQ(lines.first(), QStringLiteral("<script language=JavaScript>"));
    EXPECT_EQ(lines[1], QStringLiteral("<!--"));
    // This empty line is one of the 15 that follow a marked line, here "<!--".
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("</script>"));
    // The second-to-last piece is empty, so "</script>" is also followed by an empty line.
    EXPECT_EQ(lines[lines.size() - 2], QString());
}
