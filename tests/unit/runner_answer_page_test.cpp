// The answer page's content and links, against texts written out by hand.
#include "banks/globals.h"
#include "banks/records.h"
#include "runner/answer_page.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {
// Question 9 is a single_answer with texts in slots 1, 2 and 5 only, and answer A marked correct.
// Because current_question is 9, given_answers[9] supplies the student's answer.
struct answer_page_test : testing::Test {
    program_sandbox sandbox;
    question_record record;
    void SetUp() override
    {
        app_state.media_dir = QStringLiteral("/p/vexo/");
        quiz.current_question = 9;
        record.qid = 9;
        record.kind = QStringLiteral("single_answer");
        record.text = QStringLiteral("Q?");
        record.answer[1] = QStringLiteral("a");
        record.answer[2] = QStringLiteral("b");
        record.answer[5] = QStringLiteral("e");
        record.correct[1] = 1;
        record.explanation = QStringLiteral("Because.");
        record.reference = QStringLiteral("ref(1)");
        test_descriptor.put_answer = QStringLiteral("top");
    }
};
} // namespace

TEST_F(answer_page_test, verdict_line_at_the_top_or_the_bottom)
{
    // Only non-empty slots are listed, each lettered by its slot, so slot 5 shows as E. The
    // explanation and reference follow after breaks.
    const QString body = "<br><br>Q?<br>A.)  a<br>B.)  b<br>E.)  e<br><br><br>Because.<br><br>ref(1)";
    record.result = 1;
    EXPECT_EQ(build_answer_content(record).text, "Correct.<br>The answer(s):  A" + body);
    EXPECT_EQ(build_answer_content(record).verdict, 1);

    record.result = 2;
    // The stored answer is shown as stored, leading blank included. D is shown even though slot 4
    // holds no text.
    quiz.given_answers[9] = QStringLiteral(" B D");
    EXPECT_EQ(build_answer_content(record).text, "Incorrect.  Your answer was:  B D<br>The correct answer(s):  A" + body);
    // A wrong result returns verdict 99, and a right one returns 1.
    EXPECT_EQ(build_answer_content(record).verdict, 99);

    test_descriptor.put_answer = QStringLiteral("bottom");
    // With put_answer "bottom", the verdict lines move after the body, joined by three breaks.
    EXPECT_EQ(build_answer_content(record).text, body + "<br><br><br>Incorrect.  Your answer was:  B D<br>The correct answer(s):  A");

    record.result = 3;
    test_descriptor.put_answer = QStringLiteral("top");
    EXPECT_EQ(build_answer_content(record).text, "Not answered.<br>The correct answer(s):  A" + body);
    // The builds above returned 1 and 99, yet the global still reads 0, so the verdict travels
    // only in the returned value.
    EXPECT_EQ(build_answer_content(record).verdict, 0); // answer_verdict is left as it was
    EXPECT_EQ(quiz.answer_verdict, 0);
}

TEST_F(answer_page_test, fill_in_and_exercises)
{
    record.kind = QStringLiteral("fill_in_the_blank");
    record.answer[1] = QStringLiteral("chmod");
    record.result = 1;
    // A fill-in shows its answer text after a single blank, with no letters and no list of
    // choices.
    EXPECT_EQ(build_answer_content(record).text, "Correct.<br>The answer(s): chmod<br><br>Q?<br><br><br>Because.<br><br>ref(1)");
    record.diagram[1] = QStringLiteral("xxxdnd");
    // A diagram[1] of "xxxdnd" cuts the content down to the explanation and reference.
    EXPECT_EQ(build_answer_content(record).text, "Because.<br><br>ref(1)");
}

TEST_F(answer_page_test, a_typed_answer_shows_as_typed_never_as_markup)
{
    record.kind = QStringLiteral("fill_in_the_blank");
    record.answer[1] = QStringLiteral("chmod");
    record.result = 2;
    // The typed text is HTML-escaped (<, >, & and " become entities), so it can't become markup on
    // the page.
    quiz.given_answers[9] = QStringLiteral("<img src=x onerror=alert(1)> & \"ls\"");
    EXPECT_TRUE(build_answer_content(record).text.startsWith(
        QStringLiteral("Incorrect.  Your answer was: &lt;img src=x onerror=alert(1)&gt; &amp; &quot;ls&quot;<br>")));
}

TEST_F(answer_page_test, web_link_takes_the_last_address)
{
    const std::pair<const char *, const char *> cases[] = {
        {"see http://a.example/x here", "http://a.example/x"},
        {"see HTTP://a.example/x<br>", "HTTP://a.example/x"},
        {"http://one.example and http://two.example/p", "http://two.example/p"},
        {"<a href=\"http://q.example/\">x</a>", "http://q.example/\">x"},
        {"no address", ""},
    };
    for (const auto &[content, address] : cases)
        EXPECT_EQ(find_web_address(QString::fromLatin1(content)), QString::fromLatin1(address)) << content;
}

TEST_F(answer_page_test, feedback_addresses)
{
    test_descriptor.catalogue_id = QStringLiteral("48101");
    test_descriptor.test_title = QStringLiteral("Test #1");
    test_descriptor.release = QStringLiteral("5.12");
    test_descriptor.feedback_email = QStringLiteral("author@kelvo.example");
    app_state.qc_email = QStringLiteral("qc_vexo@kelvo.example");
    // The mail form builds its subject from the catalogue id, the title, the question id, two
    // blanks and the release in brackets, then adds a cc to the qc address and a fixed body.
    EXPECT_EQ(feedback_address(record, QStringLiteral("outlook"), QString()),
              "mailto:author@kelvo.example?subject=48101 Test #1 QuestionID=9  (v5.12) &cc=qc_vexo@kelvo.example"
              "&BODY=Remember that answers are listed in random order.");
    // The web form passes the student's address as the email parameter and turns the title's '#'
    // into '_'.
    EXPECT_EQ(feedback_address(record, QStringLiteral("web"), QStringLiteral("me@x.example")),
              "https://www.kelvo.example/promo/email/dazoverav.asp?author=author@kelvo.example&email=me@x.example"
              "&subj=48101 Test _1 QuestionID=9  (v5.12) ");
}

TEST_F(answer_page_test, page_around_the_content_with_exhibits_pictures_and_tutor)
{
    app_state.font_name = QStringLiteral("Arial");
    test_descriptor.test_name = QStringLiteral("Fixture Test");
    test_descriptor.release = QStringLiteral("9.9");
    test_descriptor.catalogue_id = QStringLiteral("48101");
    // Only .txt exhibits, in either case, get links; c.gif gets none. Each link is numbered by its
    // slot in a two-wide field, as in "#  1".
    record.exhibit[1] = QStringLiteral("a.txt");
    record.exhibit[2] = QStringLiteral("b.TXT");
    record.exhibit[3] = QStringLiteral("c.gif");
    record.diagram[2] = QStringLiteral("net.gif");
    record.tutor_id = QStringLiteral("12.wav");
    const QString CRLF = QStringLiteral("\r\n");
    // The expected head is the font style block, the content, the QID line with name and release,
    // the two exhibit links, then diagram 2 as an image under media_dir.
    const QString head = CRLF + "<style>" + CRLF + "BODY{font-size: 12pt}" + CRLF + "TABLE{font-size: 12pt}" + CRLF
        + "BODY{font-family:Arial}" + CRLF + "</style>" + CRLF + "CONTENT<br><br> QID: 9 Fixture Test v9.9" + CRLF
        + "<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit1\"onclick=myfunction()>Exhibit #  1 Click Here</a><br>" + CRLF
        + "<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit2\"onclick=myfunction()>Exhibit #  2 Click Here</a><br>" + CRLF
        + "<hr>Diagram  2<br>" + CRLF + "<img src=\"/p/vexo/net.gif\"><p>";
    const QString script = "<script language=javascript>" + CRLF + "Function myfunction()" + CRLF + "{" + CRLF + "return 0;" + CRLF
        + "};" + CRLF + "</script>" + CRLF;
    // The tutor address joins the catalogue id and tutor_id under a fixed media path.
    const QString address = QStringLiteral("https://media.kelvo.example/kelvoTV/tests/48101/12.wav");

    // A question answered in the desktop simulator shows its choices, but its marker is no picture.
    for (const char *marker : {"", "winsim"}) {
        // An empty marker and "winsim" give the same page, so "winsim" adds no picture.
        record.diagram[1] = QString::fromLatin1(marker);
        EXPECT_EQ(build_answer_page(QStringLiteral("CONTENT"), record),
                  head + "<hr>" + CRLF + "<a target=\"_blank\" href=\"" + address + "\"> " + CRLF + "Click Here to View the Online Tutor</a>"
                      + CRLF + script)
            << marker;
    }
    record.result = 1;
    // Unlike "xxxdnd", "winsim" content still lists the lettered choices.
    EXPECT_TRUE(build_answer_content(record).text.contains(QStringLiteral("<br>A.)  a<br>B.)  b<br>E.)  e"))) << "winsim";

    // With embed_player set, the tutor link becomes an embedded player with the same address,
    // followed by a download-help link.
    app_state.embed_player = 1;
    const QString player = "<center>" + CRLF + "<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">" + CRLF
        + "  <param name=\"AutoStart\" value=\"0\">" + CRLF + "  <param name=\"Filename\" value=\"" + address + "\">" + CRLF + "</object>"
        + CRLF + "</center>" + CRLF;
    EXPECT_EQ(build_answer_page(QStringLiteral("CONTENT"), record),
              head + CRLF + "<hr>Click the Play Button to Start the Online Tutor<br><br>" + CRLF + player + CRLF + "<br><p align=\"center\">"
                  + CRLF + "<a target=\"_blank\" href=\"https://www.kelvo.example/player/download.htm\">" + CRLF
                  + "Click Here</a> If You Cannot See the Online Tutor</p>" + CRLF + script);
}
