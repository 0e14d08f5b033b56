// The question window's Next in a real web view: the answer on the page is taken and graded
// as the next page replaces it, and a page that does not answer in time keeps what was
// taken from it before.
#include "banks/globals.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/event_wait.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/html_view.h"
#include "platform/program.h"
#include "quiz/session.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

// Three multiple-answer questions, keys 1 and 3; the second has an exhibit.
const char *three_questions = R"({
  "test_id": "48101", "catalogue_id": "48101", "test_name": "Window", "test_title": "Window",
  "release": "1.0", "description": "d", "author_email": "a@x", "feedback_email": "f@x",
  "categories": ["One"],
  "questions": [
    {"kind": "multi_answer", "category": 1, "text": "First", "answers": ["a", "b", "c", "d"], "correct": [1, 3],
     "explanation": "e", "reference": "r"},
    {"kind": "multi_answer", "category": 1, "text": "Second", "answers": ["a", "b", "c", "d"], "correct": [1, 3],
     "explanation": "e", "reference": "r", "exhibit": ["output.txt"]},
    {"kind": "multi_answer", "category": 1, "text": "Third", "answers": ["a", "b", "c", "d"], "correct": [1, 3],
     "explanation": "e", "reference": "r"}
  ]})";

void write_file(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A program folder with the page prefix and the blank page; the quiz of all three
// questions on show at position 1, with no answer window.
struct question_window_next : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    QTemporaryDir program;
    form *window = nullptr;
    html_view *page = nullptr;

    void SetUp() override
    {
        write_file(program.filePath(QStringLiteral("q_bottom.ini")), "<html><body>\n<form name=\"frm\">");
        write_file(program.filePath(QStringLiteral("vexo/blank.htm")), "<html><body></body></html>");
        set_program_folder(program.path() + QLatin1Char('/'));
        app_state.app_dir = program_folder();
        set_command_line(QStringLiteral("48101"));
        use_fixture_bank(three_questions);
        reload_question_table();
        number_bank_into_quizzes();
        quiz_request request;
        request.choice = 5;
        request.count_shown = QStringLiteral("3");
        request.total_shown = QStringLiteral("3");
        request.options.answer_when_wrong = 0;
        request.options.answer_when_right = 0;
        request.options.random_answers = 0;
        build_quiz(request);
        window = forms::get(QStringLiteral("quest3"));
        window->show();
        QMetaObject::invokeMethod(window, "show_quest");
        page = window->findChild<html_view *>(QStringLiteral("WebBrowser1"));
        ASSERT_TRUE(page->written_document().contains(QStringLiteral(" 1.) First")));
    }
    void press(const char *button)
    {
        window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
    // Ticks the answers on the page of position 1 and keeps them in its slot by Back.
    void take_answers_by_back(std::initializer_list<int> places)
    {
        for (int place : places)
            ASSERT_TRUE(page->set_answer_input(place, true));
        press("cmd_buttons(1)");
        ASSERT_EQ(quiz.current_position, 1);
    }
    // The page stays busy longer than the window waits for it.
    void make_the_page_hang()
    {
        page->set_script_timeout(200);
        page->page()->runJavaScript(QStringLiteral("var end = Date.now() + 1000; while (Date.now() < end) {}"));
    }
};

} // namespace

TEST_F(question_window_next, grades_the_page_left_and_shows_the_next_with_its_exhibit_link)
{
    ASSERT_TRUE(page->set_answer_input(1, true));
    ASSERT_TRUE(page->set_answer_input(3, true));
    press("cmd_buttons(0)");
    const question_record &first = question_table[1];
    EXPECT_EQ((std::array{first.chosen[1], first.chosen[2], first.chosen[3], first.chosen[4]}), (std::array{1, 0, 1, 0}));
    EXPECT_EQ(quiz.given_answers[1], QStringLiteral(" A C"));
    EXPECT_EQ(first.result, 1);
    EXPECT_EQ(quiz.right_count, 1);
    EXPECT_EQ(quiz.current_position, 2);
    EXPECT_TRUE(page->written_document().contains(QStringLiteral(" 2.) Second")));

    ASSERT_TRUE(page->click_element(QStringLiteral("Exhibit1")));
    ASSERT_TRUE(wait_until([&] { return !sandbox.shell.opened_targets.empty(); }, 5000));
    EXPECT_EQ(sandbox.shell.opened_targets.front(), app_state.media_dir + QStringLiteral("output.txt 1"));
}

TEST_F(question_window_next, a_page_that_does_not_answer_keeps_the_answers_taken_before)
{
    take_answers_by_back({1, 3});
    make_the_page_hang();
    press("cmd_buttons(0)");
    EXPECT_EQ(question_table[1].chosen[1], 1);
    EXPECT_EQ(question_table[1].chosen[3], 1);
    EXPECT_EQ(question_table[1].result, 1);
    EXPECT_EQ(quiz.current_position, 2);
}

// Next on the last position reads the page alone, then ends the quiz.
TEST_F(question_window_next, the_last_page_that_does_not_answer_keeps_them_too)
{
    press("cmd_buttons(0)");
    press("cmd_buttons(0)");
    ASSERT_EQ(quiz.current_question, 3);
    ASSERT_TRUE(page->set_answer_input(1, true));
    ASSERT_TRUE(page->set_answer_input(3, true));
    press("cmd_buttons(1)"); // Back: the ticks are kept, position 2 shows
    press("cmd_buttons(0)"); // and position 3 again, ticked
    ASSERT_EQ(quiz.current_question, 3);
    ASSERT_EQ(question_table[3].chosen[3], 1);
    make_the_page_hang();
    press("cmd_buttons(0)");
    EXPECT_EQ(question_table[3].chosen[1], 1);
    EXPECT_EQ(question_table[3].chosen[3], 1);
    EXPECT_EQ(question_table[3].result, 1);
    EXPECT_FALSE(forms::is_loaded(QStringLiteral("quest3")));
}
