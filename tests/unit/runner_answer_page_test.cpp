// The answer page's content and links, against texts written out by hand.
#include "banks/globals.h"
#include "banks/records.h"
#include "runner/answer_page.h"
#include <gtest/gtest.h>

namespace {
struct answer_page_test : testing::Test {
    question_record record;
    void SetUp() override
    {
        reset_program_state();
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
    const QString body = "<br><br>Q?<br>A.)  a<br>B.)  b<br>E.)  e<br><br><br>Because.<br><br>ref(1)";
    record.result = 1;
    EXPECT_EQ(build_answer_content(record).text, "Correct.<br>The answer(s):  A" + body);
    EXPECT_EQ(build_answer_content(record).verdict, 1);

    record.result = 2;
    quiz.given_answers[9] = QStringLiteral(" B D");
    EXPECT_EQ(build_answer_content(record).text, "Incorrect.  Your answer was:  B D<br>The correct answer(s):  A" + body);
    EXPECT_EQ(build_answer_content(record).verdict, 99);

    test_descriptor.put_answer = QStringLiteral("bottom");
    EXPECT_EQ(build_answer_content(record).text, body + "<br><br><br>Incorrect.  Your answer was:  B D<br>The correct answer(s):  A");

    record.result = 3;
    test_descriptor.put_answer = QStringLiteral("top");
    EXPECT_EQ(build_answer_content(record).text, "Not answered.<br>The correct answer(s):  A" + body);
    EXPECT_EQ(build_answer_content(record).verdict, 0); // answer_verdict is left as it was
    EXPECT_EQ(quiz.answer_verdict, 0);
}

TEST_F(answer_page_test, fill_in_and_exercises)
{
    record.kind = QStringLiteral("fill_in_the_blank");
    record.answer[1] = QStringLiteral("chmod");
    record.result = 1;
    EXPECT_EQ(build_answer_content(record).text, "Correct.<br>The answer(s): chmod<br><br>Q?<br><br><br>Because.<br><br>ref(1)");
    record.diagram[1] = QStringLiteral("xxxdnd");
    EXPECT_EQ(build_answer_content(record).text, "Because.<br><br>ref(1)");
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
    EXPECT_EQ(feedback_address(record, QStringLiteral("outlook"), QString()),
              "mailto:author@kelvo.example?subject=48101 Test #1 QuestionID=9  (v5.12) &cc=qc_vexo@kelvo.example"
              "&BODY=Remember that answers are listed in random order.");
    EXPECT_EQ(feedback_address(record, QStringLiteral("web"), QStringLiteral("me@x.example")),
              "https://www.kelvo.example/promo/email/dazoverav.asp?author=author@kelvo.example&email=me@x.example"
              "&subj=48101 Test _1 QuestionID=9  (v5.12) ");
}
