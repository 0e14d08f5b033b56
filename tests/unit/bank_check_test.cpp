// The built-in banks: the tables compiled into the program are their bank files, and the
// rules the build holds the bank files to catch each kind of fault.
#include "banks/bank_data.h"
#include "banks/bank_rules.h"
#include "banks/known_banks.h"
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads a test's bank file from the folder the build names; a file that cannot be opened gives an
// empty bank rather than an error.
bank_data bank_file(const QString &test_id)
{
    QFile file(QStringLiteral(VEXO_BANK_FOLDER "/%1.json").arg(test_id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse_bank(file.readAll());
}

// Read once: each case breaks a copy.
const std::vector<bank_data> &bank_files()
{
    // The function-local static reads each built-in bank once for the whole run; cases copy the
    // vector before breaking it, so the cached banks stay intact.
    static const std::vector<bank_data> banks = [] {
        std::vector<bank_data> read;
        for (const QString &id : built_in_test_ids())
            read.push_back(bank_file(id));
        return read;
    }();
    return banks;
}

// Copies the first count views of a fixed-size array into a list; entries past count are ignored.
template <size_t N>
QStringList texts(const std::array<QStringView, N> &views, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << views[static_cast<size_t>(i)].toString();
    return list;
}

// The bank a table holds, in the shape of a bank file.
bank_data bank_in(const bank_table &table)
{
    // The table's text fields are copied into the bank's fields in order; the two empty braces
    // stand for the categories and questions filled in below.
    bank_data bank{table.test_id.toString(), table.catalogue_id.toString(), table.test_name.toString(),
                   table.test_title.toString(), table.release.toString(), table.description.toString(),
                   table.author_email.toString(), table.feedback_email.toString(), {}, {}};
    for (QStringView name : table.categories)
        bank.categories << name.toString();
    // Each row's arrays have fixed capacities, so the counts cut answers, keys, diagrams and
    // exhibits to their used lengths.
    for (const question_row &row : table.questions)
        bank.questions.push_back({row.kind.toString(), row.category, row.text.toString(), texts(row.answers, row.answer_count),
                                  std::vector<int>(row.correct.begin(), row.correct.begin() + row.correct_count),
                                  row.explanation.toString(), row.reference.toString(), row.clue.toString(),
                                  texts(row.diagram, row.diagram_count), texts(row.exhibit, row.exhibit_count), row.tutor_id.toString()});
    return bank;
}

} // namespace

TEST(built_in_banks, are_their_bank_files)
{
    // The built-in IDs must be exactly these three, in this order.
    EXPECT_EQ(built_in_test_ids(), (QStringList{QStringLiteral("48101"), QStringLiteral("48103"), QStringLiteral("48104")}));
    for (const QString &id : built_in_test_ids()) {
        const bank_table &table = *find_bank(id);
        EXPECT_TRUE(table.lasting_texts);
        const bank_data file = bank_file(id);
        // Every bank file must have 335 questions; otherwise ASSERT stops the test here, before
        // the comparison.
        ASSERT_EQ(file.questions.size(), 335u) << id.toStdString();
        // Comparing the table, rebuilt in bank-file shape, with the parsed file checks every field
        // of every question at once.
        EXPECT_TRUE(bank_in(table) == file) << id.toStdString() << ": the compiled tables differ from the bank file";
    }
}

TEST(bank_rules, catch_each_fault_and_pass_the_built_in_banks)
{
    // The unbroken banks must show no fault at all, or a case below could pass on a fault that was
    // already there.
    ASSERT_EQ(bank_faults(bank_files()), QStringList());

    // Questions of bank 48101 (index 0): 1 single answer (key 2 of 5), 2 fill-in, 3 multi answer.
    using mutation = std::function<void(std::vector<bank_data> &)>;
    struct fault_case {
        const char *name;
        mutation break_it;
        const char *fault;
    };
    // Finds a question by bank index and 1-based number, as the fault texts count them: q(b, 0, 3)
    // is bank 48101's third question, at index 2.
    const auto q = [](std::vector<bank_data> &banks, size_t bank, int number) -> bank_question & {
        return banks[bank].questions[static_cast<size_t>(number - 1)];
    };
    // Expected fault texts need only be prefixes, as "markup in" shows. The repeat case
    // upper-cases a 48101 question and adds a question mark, so the check must see past case and
    // that trailing mark for the case to pass.
    const fault_case cases[] = {
        {"two keys to a single answer", [&](auto &b) { q(b, 0, 1).correct = {2, 3}; },
         "48101 question 1: a single-answer question has 4 or 5 answers, one correct"},
        {"one key to a multi answer", [&](auto &b) { q(b, 0, 3).correct = {2}; },
         "48101 question 3: a multi-answer question has 4 to 6 answers, 2 or 3 correct"},
        {"a fill-in keyed on its second answer", [&](auto &b) { q(b, 0, 2).correct = {2}; },
         "48101 question 2: a fill-in question has 1 to 6 accepted answers and \"correct\" [1]"},
        {"an unknown kind", [&](auto &b) { q(b, 0, 1).kind = QStringLiteral("essay"); }, "48101 question 1: unknown kind \"essay\""},
        {"a key listed twice", [&](auto &b) { q(b, 0, 3).correct = {2, 2}; }, "48101 question 3: a correct answer listed twice"},
        {"a key without text", [&](auto &b) { q(b, 0, 3).correct = {2, 7}; }, "48101 question 3: correct answer 7 has no text"},
        {"a blank answer", [&](auto &b) { q(b, 0, 1).answers[3] = QStringLiteral("  "); }, "48101 question 1: an empty answer"},
        {"a category the bank has not", [&](auto &b) { q(b, 0, 1).category = 25; },
         "48101 question 1: category 25 is not one of the bank's"},
        {"a question of 400 characters", [&](auto &b) { q(b, 0, 1).text = QString(400, QLatin1Char('w')); },
         "48101 question 1: the question is 400 characters or longer"},
        {"no explanation", [&](auto &b) { q(b, 0, 1).explanation = QStringLiteral(" "); }, "48101 question 1: no explanation"},
        {"no reference", [&](auto &b) { q(b, 0, 1).reference.clear(); }, "48101 question 1: no reference"},
        {"a diagram", [&](auto &b) { q(b, 0, 1).diagram = {QStringLiteral("net.gif")}; },
         "48101 question 1: diagrams, exhibits and tutor videos are not used"},
        {"a tag in an answer", [&](auto &b) { q(b, 0, 1).answers[0] = QStringLiteral("<b>bold</b>"); },
         "48101 question 1: markup in \"<b>bold</b>\""},
        {"an entity in the text", [&](auto &b) { q(b, 0, 1).text += QStringLiteral("&amp;"); }, "48101 question 1: markup in"},
        {"none of the above", [&](auto &b) { q(b, 0, 1).answers[4] = QStringLiteral("None of the above"); },
         "48101 question 1: \"all\" or \"none of the above\""},
        {"a question asked again in another bank", [&](auto &b) { q(b, 2, 5).text = q(b, 0, 8).text.toUpper() + QLatin1Char('?'); },
         "48104 question 5: repeats 48101 question 8"},
        {"a question too few", [&](auto &b) { b[1].questions.pop_back(); }, "48103: 334 questions, not 335"},
        {"a category missing", [&](auto &b) { b[0].categories.removeLast(); }, "48101: 23 categories, not 24"},
        {"a second clue", [&](auto &b) { q(b, 0, 1).clue = QStringLiteral("think of caches"); },
         "48101: 2 questions with a clue, not 1"},
        {"a question in a category left empty", [&](auto &b) { q(b, 1, 1).category = 23; },
         "48103: category 23 holds 1 questions, and should hold none"},
        {"the fill-in questions turned into single answers",
         [&](auto &b) {
             // Turning every fill-in of bank 48101 into a single answer leaves none, against the
             // expected share of about one in ten.
             for (bank_question &question : b[0].questions)
                 if (question.kind == QLatin1String("fill_in_the_blank"))
                     question.kind = QStringLiteral("single_answer");
         },
         "48101: 0 fill_in_the_blank questions, not about 10 %"},
        {"the key always the longest answer",
         [&](auto &b) {
             // Lengthening each single answer's key makes it the longest option every time;
             // correct holds 1-based numbers, hence the minus one.
             for (bank_question &question : b[0].questions)
                 if (question.kind == QLatin1String("single_answer"))
                     question.answers[question.correct[0] - 1] += QStringLiteral(", as the manual page explains at length");
         },
         "48101: the key is the longest option in"},
    };
    // Each case starts from a fresh copy of the read-once banks, so one case's break never leaks
    // into the next.
    for (const fault_case &c : cases) {
        std::vector<bank_data> banks = bank_files();
        c.break_it(banks);
        const QStringList faults = bank_faults(banks);
        // A case passes when any reported fault starts with its expected text; other faults may
        // appear beside it.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const QString &f) { return f.startsWith(QString::fromUtf8(c.fault)); }))
            << c.name << ": expected \"" << c.fault << "\" among:\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
}
