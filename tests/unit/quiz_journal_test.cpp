// The quiz journal: a quiz in progress written, read back and put in place again exactly;
// a journal that cannot be trusted set aside; a journal that cannot be written logged once.
#include "quiz/preparation.h"
#include "quiz/quiz_journal.h"
#include "quiz/session.h"
#include "banks/globals.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/random.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Ten questions of two categories; the fifth is typed in, the seventh keeps its order.
const char *fixture_bank = R"({
  "test_id": "48101", "catalogue_id": "48101", "test_name": "Fixture", "test_title": "Fixture Title",
  "release": "2.1", "description": "d", "author_email": "a@x", "feedback_email": "f@x",
  "categories": ["One", "Two"],
  "questions": [
    {"kind": "single_answer", "category": 1, "text": "Q1", "answers": ["a", "b", "c", "d"], "correct": [2], "explanation": "e"},
    {"kind": "multi_answer", "category": 2, "text": "Q2", "answers": ["a", "b", "c", "d", "e"], "correct": [1, 3], "explanation": "e"},
    {"kind": "single_answer", "category": 1, "text": "Q3", "answers": ["same", "same", "other"], "correct": [3], "explanation": "e"},
    {"kind": "single_answer", "category": 2, "text": "Q4", "answers": ["a", "b"], "correct": [1], "explanation": "e"},
    {"kind": "fill_in_the_blank", "category": 1, "text": "Q5", "answers": ["ls", "dir"], "correct": [1], "explanation": "e"},
    {"kind": "multi_answer", "category": 2, "text": "Q6", "answers": ["a", "b", "c", "d", "e", "f"], "correct": [2, 6], "explanation": "e"},
    {"kind": "no_reorder", "category": 1, "text": "Q7", "answers": ["a", "b", "all of the above"], "correct": [3], "explanation": "e"},
    {"kind": "single_answer", "category": 2, "text": "Q8", "answers": ["a", "b", "c"], "correct": [1], "explanation": "e"},
    {"kind": "single_answer", "category": 1, "text": "Q9", "answers": ["a", "b", "c"], "correct": [2], "explanation": "e"},
    {"kind": "single_answer", "category": 2, "text": "Q10", "answers": ["a", "b", "c"], "correct": [3], "explanation": "e"}
  ]})";

// The fixed moment every test clock starts from; the restore check in the first test sets the
// clock an hour and the used seconds past it.
const QDateTime quiz_day(QDate(2026, 3, 2), QTime(10, 0, 0));

// Everything of the quiz in progress that a journal must give back, a line for each part.
std::string quiz_state()
{
    // Each part of the quiz goes on its own line, so a mismatch after a restore shows in the test
    // output as the one line that differs rather than as one long unequal string.
    QStringList state;
    // The header line holds the quiz's shape, position, tally and verdict, the descriptor's wrong
    // count, the retake flag, the ISO start time and the name; the last .arg takes two strings at
    // once and fills %11 and %12 together.
    state << QStringLiteral("quiz %1 %2 %3 %4 at %5 right %6 verdict %7 wrong %8/%9 retake %10 started %11 name %12")
                 .arg(quiz.quiz_choice)
                 .arg(quiz.quiz_start)
                 .arg(quiz.quiz_step)
                 .arg(quiz.quiz_length)
                 .arg(quiz.current_position)
                 .arg(quiz.right_count)
                 .arg(quiz.answer_verdict)
                 .arg(quiz.only_wrong_requested)
                 .arg(test_descriptor.wrong_count)
                 .arg(quiz.retake_wrong)
                 .arg(quiz.quiz_started_at.toString(Qt::ISODate), quiz.student_name);
    // All 1000 positions are scanned but only non-zero marks or ungraded flags are written, so the
    // text stays short while a stray flag anywhere in range still shows.
    for (int p = 1; p <= 1000; ++p)
        if (quiz.marked[p] != 0 || quiz.answer_ungraded[p] != 0)
            state << QStringLiteral("position %1 marked %2 ungraded %3").arg(p).arg(quiz.marked[p]).arg(quiz.answer_ungraded[p]);
    // An index is skipped only when all three of its values are blank: order 0, last result "0"
    // and no given answer.
    for (int i = 1; i <= 1000; ++i)
        if (quiz.ask_order[i] != 0 || quiz.last_results[i] != QLatin1String("0") || !quiz.given_answers[i].isEmpty())
            state << QStringLiteral("%1: order %2 last %3 given '%4'").arg(i).arg(quiz.ask_order[i]).arg(quiz.last_results[i], quiz.given_answers[i]);
    // Slots 1 to 12 cover the ten fixture questions and two past the bank, so a restore that
    // writes into unused slots would show.
    for (int q = 1; q <= 12; ++q) {
        const question_record &r = question_table[q];
        // Each of six answers is written as its text, then "*" if flagged correct and "+" if
        // chosen, so the shuffled answer order and the choices must both come back.
        QString line = QStringLiteral("q%1 result %2 seen %3 typed '%4':").arg(q).arg(r.result).arg(r.seen).arg(r.typed_answer);
        for (int k = 1; k <= 6; ++k)
            line += QStringLiteral(" %1%2%3").arg(r.answer[k]).arg(r.correct[k] ? QStringLiteral("*") : QString()).arg(r.chosen[k] ? QStringLiteral("+") : QString());
        state << line;
    }
    // Only the categories among 1 to 150 with a total, a right count or a selection get a line.
    for (int c = 1; c <= 150; ++c)
        if (category_table.cat_total[c] || category_table.cat_right[c] || category_table.cat_selected[c])
            state << QStringLiteral("category %1: %2/%3 selected %4").arg(c).arg(category_table.cat_right[c]).arg(category_table.cat_total[c]).arg(category_table.cat_selected[c]);
    state << QStringLiteral("category quiz %1").arg(category_table.category_quiz);
    // Every option a request can set is listed, with embed_player from app_state, so a restore
    // that leaves one at its reset value fails.
    state << QStringLiteral("options %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 embed %11")
                 .arg(options.show_answer_when_right)
                 .arg(options.show_answer_when_wrong)
                 .arg(options.randomize_questions)
                 .arg(options.randomize_answers)
                 .arg(options.show_answer_count)
                 .arg(options.back_button)
                 .arg(options.live_scoring)
                 .arg(options.timed_quiz)
                 .arg(options.time_limit_minutes)
                 .arg(options.use_radio_buttons)
                 .arg(app_state.embed_player);
    return state.join(QLatin1Char('\n')).toStdString();
}

// The sandbox and folder live as members for the whole test; the tests read and write their
// journals, results and error.log by relative name, and app_dir points at the current folder.
struct quiz_journal_test : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    void SetUp() override
    {
        // The bank and command line are set before the table is reloaded and numbered.
        use_fixture_bank(fixture_bank);
        set_command_line(QStringLiteral("48101"));
        app_state.app_dir = QDir::currentPath() + QLatin1Char('/');
        // With a fixed clock, seconds_used is exactly what advance_test_clock_ms adds.
        use_test_clock(quiz_day);
        // A fixed seed makes the shuffled cases build the same order on every run.
        set_random_base_seed(11);
        reload_question_table();
        number_bank_into_quizzes();
        test_descriptor.catalogue_id = test_descriptor.test_id;
        options.use_radio_buttons = vb_true;
    }
    // Puts the real clock back so that later tests do not inherit the fixed one.
    void TearDown() override { use_real_clock(); }

    // Quiz A: 3 of the fixture's 10 questions, for the name typed.
    static quiz_request quiz_of_three(const QString &typed_name)
    {
        // Three of ten shown, with the choice left as the request's default, which the first
        // round-trip case calls Quiz A.
        quiz_request request;
        request.count_shown = QStringLiteral("3");
        request.total_shown = QStringLiteral("10");
        request.typed_name = typed_name;
        return request;
    }

    // The question at each position shown and answered as a student would, up to `answered`;
    // the next position is on show.
    static void answer_positions(int answered, const QString &typed)
    {
        // The loop runs to answered + 1 so the next position is prepared and left on show, and
        // stops at quiz_length. Example: answered 2 of 3 prepares positions 1 and 2, answers them,
        // then prepares 3 and breaks.
        for (int p = 1; p <= answered + 1 && p <= quiz.quiz_length; ++p) {
            quiz.current_position = p;
            // prepare_position sets quiz.current_question, which the slot lookup below reads.
            prepare_position(p, log_contexts::show_quest);
            if (p > answered)
                break;
            question_record &slot = question_table[quiz.current_question];
            // Answer 1 + p % 3 is chosen: position 1 picks answer 2, position 2 picks 3, position
            // 3 picks 1, so chosen flags differ from slot to slot.
            slot.chosen[1 + p % 3] = 1;
            slot.typed_answer = typed;
            // Odd positions count as right and even as wrong; last_results gets "0" for right and
            // "1" for wrong, the same mark the results file uses for a wrong answer.
            const bool right = p % 2 == 1;
            slot.result = right ? 1 : 2;
            quiz.last_results[slot.qid] = right ? QStringLiteral("0") : QStringLiteral("1");
            quiz.given_answers[quiz.current_question] = QStringLiteral(" B");
            quiz.answer_verdict = right ? verdict_right : verdict_wrong;
            quiz.right_count += right ? 1 : 0;
            ++category_table.cat_total[slot.category];
            category_table.cat_right[slot.category] += right ? 1 : 0;
            // Every second position marked for review; every third's answer taken by a jump.
            quiz.marked[p] = p % 2 == 0 ? 1 : 0;
            quiz.answer_ungraded[p] = p % 3 == 0 ? 1 : 0;
        }
    }

    // Gives an empty array when the file cannot be opened.
    static QByteArray contents(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// One round-trip case: a change to the request, the number of positions answered, the seconds that
// pass before capture and the text typed into each answered slot.
struct quiz_case {
    const char *name;
    std::function<void(quiz_request &)> choose;
    int answered;
    qint64 seconds;
    QString typed;
};

TEST_F(quiz_journal_test, a_quiz_in_progress_comes_back_exactly_from_its_journal)
{
    // The cases cover a quiz with nothing answered, a shuffled quiz, a timed whole-bank quiz at
    // 754 seconds, a final exam answered to its last question with typed text holding quotes, a
    // backslash, CR LF and non-ASCII characters, and a quiz of last time's wrong answers.
    const quiz_case cases[] = {
        {"quiz_a_at_its_first_question", [](quiz_request &) {}, 0, 0, {}},
        {"quiz_b_shuffled_one_answered",
         [](quiz_request &r) {
             r.choice = 2;
             r.options.random_questions = 1;
         },
         1, 30, {}},
        {"whole_bank_shuffled_half_answered_timed",
         [](quiz_request &r) {
             r.choice = 5;
             r.options.random_questions = 1;
             r.options.timeron = 1;
             r.options.timeamount = QStringLiteral("20");
         },
         5, 754, QStringLiteral("ls -l")},
        {"final_exam_on_its_last_question_typed_text_of_every_kind",
         [](quiz_request &r) {
             r.choice = 6;
             r.options.random_answers = 0;
             r.options.answer_when_right = 1;
             r.options.backb = 0;
         },
         9, 3599, QStringLiteral("\"quoted\" \\ back\r\nline ü –")},
        {"wrong_last_time_only", [](quiz_request &r) { r.only_wrong = true; }, 1, 61, {}},
    };
    // Each case reloads the table, resets the clock, turns the category quiz off and removes the
    // results file, so nothing from the case before leaks in.
    for (const quiz_case &c : cases) {
        SCOPED_TRACE(c.name);
        reload_question_table();
        use_test_clock(quiz_day);
        category_table.category_quiz = vb_false;
        QFile::remove(QStringLiteral("48101.BOB.results"));
        quiz_request request = quiz_of_three(QStringLiteral("bob"));
        c.choose(request);
        // Choices 5 and above take the whole bank, so the count shown is raised to the total of
        // 10.
        if (request.choice >= 5)
            request.count_shown = request.total_shown;
        // The results file marks questions 3, 8 and 9 with "1," and all others with "0,", one
        // record per CR LF line.
        if (request.only_wrong) {
            QByteArray marks;
            for (int q = 1; q <= 10; ++q)
                marks += (q == 3 || q == 8 || q == 9 ? "1," : "0,") + QByteArray::number(q) + "\r\n";
            replace_file(QStringLiteral("48101.BOB.results"), marks);
        }
        ASSERT_EQ(build_quiz(request), build_outcome::built);
        answer_positions(c.answered, c.typed);
        // The clock moves after answering, so the journal's seconds_used must equal c.seconds.
        advance_test_clock_ms(c.seconds * 1000);

        const quiz_journal journal = capture_quiz_journal();
        EXPECT_EQ(journal.seconds_used, c.seconds);
        // The text must end in CR LF, parse back equal to what was captured and still fit the
        // loaded bank.
        const QByteArray text = journal_text(journal);
        ASSERT_TRUE(text.endsWith("\r\n"));
        const std::optional<quiz_journal> read = parse_quiz_journal(text);
        ASSERT_TRUE(read.has_value()) << text.toStdString();
        EXPECT_EQ(*read, journal);
        EXPECT_TRUE(journal_fits_bank(*read));

        // Put back after a fresh start, the quiz stands before its position, as the question
        // window takes it up.
        --quiz.current_position;
        // The state is captured after the decrement, which is what a restore is expected to give
        // back.
        const std::string before = quiz_state();
        // The reset, the later clock and the rebuilt, renumbered bank stand in for a fresh program
        // run before the journal is put back.
        reset_program_state();
        use_test_clock(quiz_day.addSecs(c.seconds + 3600));
        reload_question_table();
        number_bank_into_quizzes();
        restore_quiz_journal(*read);
        // The comparison holds only if the restore sets the start to the new clock less
        // seconds_used: quiz_day + seconds + 3600 − seconds, one hour late, which this line takes
        // back.
        quiz.quiz_started_at = quiz.quiz_started_at.addSecs(-3600);
        EXPECT_EQ(quiz_state(), before);
    }
}

TEST_F(quiz_journal_test, the_offer_names_the_quiz_its_position_and_the_minutes_left)
{
    struct offer_case {
        int choice;
        int timed;
        int limit;
        qint64 used;
        const char *question;
    };
    // Minutes left are the limit less the time used, rounded up: 30 − 18 gives 12, and 59 seconds
    // left shows as "1 minute". An overrun (600 s of a 1-minute limit) shows 0, and an untimed
    // quiz leaves the minutes out. Choice 5 reads "quiz of all questions" and choice 6 reads
    // "Final Exam".
    const offer_case cases[] = {
        {1, quiz_timer_on, 30, 18 * 60, "You have an unfinished Quiz A: question 7 of 10, 12 minutes left. Resume it?"},
        {4, quiz_timer_on, 30, 29 * 60 + 1, "You have an unfinished Quiz D: question 7 of 10, 1 minute left. Resume it?"},
        {5, quiz_timer_on, 1, 600, "You have an unfinished quiz of all questions: question 7 of 10, 0 minutes left. Resume it?"},
        {6, 0, 30, 5000, "You have an unfinished Final Exam: question 7 of 10. Resume it?"},
    };
    for (const offer_case &c : cases) {
        // Only the fields the offer text reads are set.
        quiz_journal journal;
        journal.quiz_choice = c.choice;
        journal.position = 7;
        journal.quiz_length = 10;
        journal.options.timed_quiz = c.timed;
        journal.options.time_limit_minutes = c.limit;
        journal.seconds_used = c.used;
        EXPECT_EQ(resume_question(journal), QString::fromUtf8(c.question));
    }
}

TEST_F(quiz_journal_test, a_journal_that_cannot_be_trusted_is_set_aside_and_never_offered)
{
    // The good text comes from a real quiz of three with two positions answered, so it holds
    // position 3 and marked position 2.
    ASSERT_EQ(build_quiz(quiz_of_three(QStringLiteral("bob"))), build_outcome::built);
    answer_positions(2, QString());
    const QByteArray good = journal_text(capture_quiz_journal());
    // The EXPECT fails the test if the text to replace is missing, so a change in the journal's
    // layout cannot leave an unchanged, valid copy among the bad cases.
    const auto replaced = [&](const char *from, const char *to) {
        QByteArray text = good;
        EXPECT_TRUE(text.contains(from)) << from;
        return text.replace(from, to);
    };
    struct bad_case {
        const char *name;
        QByteArray content;
    };
    // Every case must be refused. Position must be a plain whole number from 1 to quiz_length (3),
    // asked questions must lie in the bank, and the name must be this student's and stay in the
    // folder. Question numbers must be plain and within 1000, marks must lie in the quiz, time
    // must not be negative, and the release and bank size must match. The last case is still valid
    // JSON, since only "}\r\n" is cut before a field is added, so only its size gets it refused.
    const bad_case cases[] = {
        {"empty", QByteArray()},
        {"torn", good.left(good.size() / 2)},
        {"without_its_line_end", good.chopped(2)},
        {"no_json", "{quiz\r\n"},
        {"an_array", "[1,2,3]\r\n"},
        {"another_format", replaced("vexo-quiz 1", "vexo-quiz 2")},
        {"position_as_text", replaced("\"position\":3", "\"position\":\"3\"")},
        {"huge_position", replaced("\"position\":3", "\"position\":1e300")},
        {"fractional_position", replaced("\"position\":3", "\"position\":2.5")},
        {"position_past_the_quiz", replaced("\"position\":3", "\"position\":4")},
        {"position_zero", replaced("\"position\":3", "\"position\":0")},
        {"asks_past_the_bank", replaced("\"ask_order\":[1,2", "\"ask_order\":[9,2")},
        {"quiz_longer_than_its_order", replaced("\"quiz_length\":3", "\"quiz_length\":400")},
        {"name_reaching_out_of_the_folder", replaced("\"student_name\":\"BOB\"", "\"student_name\":\"../../BOB\"")},
        {"another_students_name", replaced("\"student_name\":\"BOB\"", "\"student_name\":\"ALICE\"")},
        {"answer_order_no_permutation", replaced("\"answer_order\":[", "\"answer_order\":[1,1,1,1,1,1],\"x\":[")},
        {"question_number_out_of_range", replaced("\"questions\":{\"1\"", "\"questions\":{\"1001\"")},
        {"question_number_not_plain", replaced("\"questions\":{\"1\"", "\"questions\":{\"01\"")},
        {"result_value_not_a_mark", replaced("\"last_results\":{", "\"last_results\":{\"999\":\"abc\",")},
        {"mark_past_the_quiz", replaced("\"marked_positions\":[2]", "\"marked_positions\":[4]")},
        {"ungraded_past_the_quiz", replaced("\"ungraded_positions\":[]", "\"ungraded_positions\":[1001]")},
        {"negative_time", replaced("\"seconds_used\":0", "\"seconds_used\":-5")},
        {"timer_stopped", replaced("\"timed_quiz\":0", "\"timed_quiz\":99")},
        {"another_release", replaced("\"release\":\"2.1\"", "\"release\":\"2.0\"")},
        {"another_bank_size", replaced("\"question_count\":10", "\"question_count\":11")},
        {"over_a_megabyte", good.chopped(3) + ",\"x\":\"" + QByteArray(1024 * 1024, 'x') + "\"}\r\n"},
    };
    const QString name = QStringLiteral("48101.BOB.quiz");
    // The file name is the catalogue id, the cleaned upper-case name and ".quiz".
    ASSERT_EQ(journal_file_name(QStringLiteral("bob")), name);
    replace_file(name, good);
    // The good text is accepted first, so each refusal below comes from its content alone.
    ASSERT_TRUE(find_quiz_journal(QStringLiteral("bob")).has_value());
    int bad = 0;
    for (const bad_case &c : cases) {
        SCOPED_TRACE(c.name);
        replace_file(name, c.content);
        EXPECT_FALSE(find_quiz_journal(QStringLiteral("bob")).has_value());
        EXPECT_FALSE(QFile::exists(name));
        // Earlier rejects stay in place, so the first is set aside as ".bad", the second as
        // ".bad2", the third as ".bad3" and so on.
        const QString aside = name + QStringLiteral(".bad") + (++bad == 1 ? QString() : QString::number(bad));
        EXPECT_EQ(contents(aside), c.content);
        // error.log gains exactly one line per refusal.
        EXPECT_EQ(contents(QStringLiteral("error.log")).count('\n'), bad);
    }
    EXPECT_TRUE(contents(QStringLiteral("error.log")).contains("48101.BOB.quiz set aside as 48101.BOB.quiz.bad"));
    // A folder in the journal's place is no journal: not offered, and left alone.
    ASSERT_TRUE(QDir().mkdir(name));
    EXPECT_FALSE(find_quiz_journal(QStringLiteral("bob")).has_value());
    EXPECT_TRUE(QFileInfo(name).isDir());
    // A name that would reach out of the folder finds only its cleaned file.
    EXPECT_EQ(journal_file_name(QStringLiteral("../../etc/x")), QStringLiteral("48101.      ETC X.quiz"));
}

TEST_F(quiz_journal_test, a_journal_that_cannot_be_written_is_logged_once_and_the_quiz_goes_on)
{
    // An empty name builds the quiz for STUDENT, so the journal is 48101.STUDENT.quiz.
    ASSERT_EQ(build_quiz(quiz_of_three(QString())), build_outcome::built);
    answer_positions(1, QString());
    // A folder that is not empty cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("48101.STUDENT.quiz/inside")));
    // Both saves fail against the folder, yet only one line reaches error.log and the quiz keeps
    // moving to position 3.
    save_quiz_journal();
    answer_positions(2, QString());
    save_quiz_journal();
    EXPECT_EQ(contents(QStringLiteral("error.log")).count('\n'), 1);
    EXPECT_TRUE(contents(QStringLiteral("error.log")).contains("48101.STUDENT.quiz")) << contents(QStringLiteral("error.log")).toStdString();
    EXPECT_EQ(quiz.current_position, 3);

    // Once it can be written again, it is; the quiz's end removes it.
    ASSERT_TRUE(QDir(QStringLiteral("48101.STUDENT.quiz")).removeRecursively());
    // With the folder gone, the same save writes a journal that parses back at position 3.
    save_quiz_journal();
    const std::optional<quiz_journal> written = parse_quiz_journal(contents(QStringLiteral("48101.STUDENT.quiz")));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->position, 3);
    remove_quiz_journal(quiz.student_name);
    EXPECT_FALSE(QFile::exists(QStringLiteral("48101.STUDENT.quiz")));
}

TEST_F(quiz_journal_test, a_journal_is_found_for_the_student_a_quiz_started_with_the_name_would_be_for)
{
    // Cleaned, "!!!" is three blanks, and the results file too is named so.
    ASSERT_EQ(build_quiz(quiz_of_three(QStringLiteral("!!!"))), build_outcome::built);
    answer_positions(1, QString());
    save_quiz_journal();
    // "!!!" cleans to three blanks, so the journal's name holds three blanks.
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.   .quiz")));
    EXPECT_TRUE(find_quiz_journal(QStringLiteral("!!!")).has_value());
    // "?!?" also cleans to three blanks and finds the same journal.
    EXPECT_TRUE(find_quiz_journal(QStringLiteral("?!?")).has_value());
    // Blanks start a quiz for STUDENT, who has no journal.
    EXPECT_FALSE(find_quiz_journal(QStringLiteral("   ")).has_value());
    // The blank-name lookup leaves the other journal in place and logs nothing.
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.   .quiz")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("error.log")));
}

} // namespace
