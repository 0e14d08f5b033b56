/*
 * Tests the bank loader inside a sandboxed program. It checks which command-line strings name a
 * test, and how loading fills the global question, category and descriptor records while keeping
 * per-quiz fields. It also checks that a reload undoes shuffling, when record texts share the
 * compiled tables' storage, and how parse_bank reports bad input. The small fixture bank registers
 * under ID 48101 through use_fixture_bank and stands in for the built-in one until
 * clear_fixture_banks.
 */
#include "banks/bank_data.h"
#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "tests/support/program_sandbox.h"
#include <gtest/gtest.h>

namespace {
const char *small_bank = R"({
  "test_id": "48101", "catalogue_id": "48101", "test_name": "Fixture", "test_title": "Fixture Title",
  "release": "1.0", "description": "d", "author_email": "a@x", "feedback_email": "f@x",
  "categories": ["One", "Two"],
  "questions": [
    {"kind": "single_answer", "category": 2, "text": "Q1", "answers": ["a", "b", "c", "d"], "correct": [3],
     "explanation": "e1", "reference": "r1", "clue": "hint"},
    {"kind": "fill_in_the_blank", "category": 1, "text": "Q2", "answers": ["ls"], "correct": [1],
     "explanation": "e2", "reference": "r2", "exhibit": ["x.txt"], "diagram": ["xxxdnd"], "tutor_id": "12"}
  ]})";

// The fixture gives each test a fresh program_sandbox, so records and fixture banks start reset.
struct bank_loader_test : testing::Test {
    program_sandbox sandbox;
};
} // namespace

TEST(test_id_from_command_line, keeps_only_what_names_a_test)
{
    // Lower-case letters around the digits are dropped and spaces are trimmed. A capital A before
    // them is kept, giving A48101, which find_bank then rejects.
    const std::pair<const char *, const char *> cases[] = {
        {"48101", "48101"},   {"  48101  ", "48101"}, {"aaaa48103", "48103"}, {"p48103", "48103"},
        {"48103p", "48103"},  {"A48101", "A48101"},   {"", ""},               {" aaaa48101", "48101"},
    };
    for (const auto &[raw, id] : cases)
        EXPECT_EQ(test_id_from_command_line(QString::fromLatin1(raw)), QString::fromLatin1(id)) << raw;
    EXPECT_EQ(find_bank(QStringLiteral("A48101")), nullptr);
    EXPECT_EQ(find_bank(QStringLiteral("12345")), nullptr);
    EXPECT_NE(find_bank(QStringLiteral("48104")), nullptr);
}

TEST_F(bank_loader_test, fills_the_records_and_leaves_the_per_quiz_fields)
{
    // Values planted before loading. The per-quiz fields of question 1 must survive, while
    // question 5 and category 3, beyond the fixture's two, show what the clearing pass resets.
    question_table[1].result = 2;
    question_table[1].seen = 1;
    question_table[1].chosen[2] = 1;
    question_table[1].qid = 1;
    question_table[5].answer[1] = QStringLiteral("stale");
    question_table[5].category = 7;
    question_table[5].text = QStringLiteral("kept");
    category_table.name[3] = QStringLiteral("stale");
    use_fixture_bank(small_bank);
    load_bank(*find_bank(QStringLiteral("48101")));

    EXPECT_EQ(test_descriptor.test_title, QStringLiteral("Fixture Title"));
    EXPECT_EQ(test_descriptor.question_count, 2);
    EXPECT_EQ(category_table.count, 2);
    EXPECT_EQ(category_table.has_categories, vb_true);
    EXPECT_EQ(category_table.name[2], QStringLiteral("Two"));
    // Category 3 lies past the fixture's two categories, so its planted name is cleared.
    EXPECT_EQ(category_table.name[3], QString());
    const question_record &q1 = question_table[1];
    EXPECT_EQ(q1.text, QStringLiteral("Q1"));
    EXPECT_EQ(q1.answer[4], QStringLiteral("d"));
    EXPECT_EQ(q1.answer[5], QString());
    // correct is 1-based and indexed by answer: the fixture's key [3] sets correct[3] to 1 and
    // leaves the others at 0.
    EXPECT_EQ(q1.correct[3], 1);
    EXPECT_EQ(q1.correct[1], 0);
    EXPECT_EQ(q1.category, 2);
    EXPECT_EQ(q1.clue, QStringLiteral("hint"));
    // result, seen and chosen are per-quiz fields, so loading leaves the planted values in place.
    EXPECT_EQ(q1.result, 2);
    EXPECT_EQ(q1.seen, 1);
    EXPECT_EQ(q1.chosen[2], 1);
    const question_record &q2 = question_table[2];
    EXPECT_EQ(q2.exhibit[1], QStringLiteral("x.txt"));
    EXPECT_EQ(q2.diagram[1], QStringLiteral("xxxdnd"));
    EXPECT_EQ(q2.tutor_id, QStringLiteral("12"));
    // The clearing pass empties the answers and resets the category, but not the text.
    EXPECT_EQ(question_table[5].answer[1], QString());
    EXPECT_EQ(question_table[5].category, 1);
    EXPECT_EQ(question_table[5].text, QStringLiteral("kept"));
}

TEST_F(bank_loader_test, a_reload_restores_shuffled_answers_and_the_count)
{
    const bank_table &bank = *find_bank(QStringLiteral("48101"));
    load_bank(bank);
    const question_record original = question_table[1];
    // Swapping answers 1 and 2 together with their keys imitates a shuffle; a wrong count imitates
    // a shortened quiz.
    std::swap(question_table[1].answer[1], question_table[1].answer[2]);
    std::swap(question_table[1].correct[1], question_table[1].correct[2]);
    test_descriptor.question_count = 332;
    load_bank(bank);
    EXPECT_EQ(question_table[1].answer, original.answer);
    EXPECT_EQ(question_table[1].correct, original.correct);
    EXPECT_EQ(test_descriptor.question_count, static_cast<int>(bank.questions.size()));
}

// The records share the texts of the tables compiled in; a test's bank file goes away with
// its test, so its texts are copied.
TEST_F(bank_loader_test, shares_the_compiled_texts_and_copies_a_bank_files)
{
    const bank_table &built_in = *find_bank(QStringLiteral("48104"));
    load_bank(built_in);
    // Pointer equality shows the record shares the compiled text; question 12 in the 1-based
    // records is row 11 of the table.
    EXPECT_EQ(question_table[12].text.constData(), built_in.questions[11].text.data());
    EXPECT_EQ(question_table[12].answer[2].constData(), built_in.questions[11].answers[1].data());

    use_fixture_bank(small_bank);
    const bank_table &fixture = *find_bank(QStringLiteral("48101"));
    load_bank(fixture);
    // A fixture's texts are copies, so they outlive clear_fixture_banks below, after which 48101
    // resolves again to the built-in bank of 335 questions.
    EXPECT_NE(question_table[1].text.constData(), fixture.questions[0].text.data());
    clear_fixture_banks();
    EXPECT_EQ(question_table[1].text, QStringLiteral("Q1"));
    EXPECT_EQ(find_bank(QStringLiteral("48101"))->questions.size(), 335u);
}

TEST(parse_bank, names_what_is_wrong)
{
    EXPECT_THROW(parse_bank("{"), std::runtime_error);
    EXPECT_THROW(parse_bank(R"({"test_id": "1"})"), std::runtime_error);
    // A question whose key 7 exceeds its single answer must be rejected with a message naming
    // question 1; ADD_FAILURE catches a parse that does not throw.
    try {
        parse_bank(R"({"test_id":"1","catalogue_id":"1","test_name":"n","test_title":"t","release":"r","description":"d",
                     "author_email":"a","feedback_email":"f","questions":[{"kind":"single_answer","category":1,"text":"q",
                     "answers":["a"],"correct":[7],"explanation":"e"}]})");
        ADD_FAILURE();
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("question 1"), std::string::npos);
    }
}
