// Killed at any moment of a quiz, the program leaves the quiz's journal as it stood after one
// change or the next, whole: it reads back and writes out the same. Run:
// vexo-kill-during-quiz RUNS. Each run starts this program as a student taking quizzes
// through the quiz's own code (each position prepared, answered, graded and scored, the
// journal kept after each change and removed when a quiz ends), kills it (SIGKILL) at a
// random moment, and checks the journal it left against the states it logged before each
// change. Ends with "N passed, N failed".
#include "quiz/preparation.h"
#include "quiz/quiz_journal.h"
#include "quiz/session.h"
#include "runner/grading.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/random.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

const QString journal_name = QStringLiteral("48101.BOB.quiz");
const QString states_name = QStringLiteral("states");
// Before each change the student logs the journal it is about to write, as a length and
// the bytes; an ended quiz logs an empty one.
const QByteArray state_mark = "state ";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The student: quiz after quiz, until killed.
int take_quizzes(const QString &folder)
{
    QDir::setCurrent(folder);
    set_command_line(QStringLiteral("48101"));
    app_state.app_dir = folder + QLatin1Char('/');
    use_test_clock(QDateTime(QDate(2026, 2, 1), QTime(8, 0, 0)));
    set_random_base_seed(QRandomGenerator::global()->generate());
    reload_question_table();
    number_bank_into_quizzes();
    options.use_radio_buttons = vb_true;
    QFile states(states_name);
    if (!states.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    const auto log_state = [&](const QByteArray &journal) {
        states.write(state_mark + QByteArray::number(journal.size()) + '\n' + journal);
    };
    std::puts("taking quizzes");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        quiz_request request;
        request.choice = std::array{1, 3, 5}[round % 3];
        request.count_shown = std::array{"20", "15", "40"}[round % 3];
        request.total_shown = QStringLiteral("335");
        request.typed_name = QStringLiteral("bob");
        request.options.random_questions = 1;
        request.options.timeron = 1;
        build_quiz(request);
        for (int p = 1; p <= quiz.quiz_length; ++p) {
            quiz.current_position = p;
            prepare_position(p, log_contexts::show_quest);
            log_state(journal_text(capture_quiz_journal()));
            save_quiz_journal();
            question_table[quiz.current_question].chosen[1 + (p + round) % std::max(quiz.answer_count, 1)] = 1;
            question_table[quiz.current_question].typed_answer = QStringLiteral("ls");
            step(silent, [] { grade_question(question_on_show()); });
            quiz.right_count = calculate_running_score(2175).right;
            count_category_totals();
            advance_test_clock_ms(7000);
        }
        log_state({});
        remove_quiz_journal(quiz.student_name);
        reload_question_table();
    }
}

// The journals the student logged, whole ones only.
QList<QByteArray> logged_states(const QByteArray &log)
{
    QList<QByteArray> states;
    qsizetype at = 0;
    while (log.mid(at, state_mark.size()) == state_mark) {
        const qsizetype line_end = log.indexOf('\n', at);
        if (line_end < 0)
            break;
        const qsizetype size = log.mid(at + state_mark.size(), line_end - at - state_mark.size()).toLongLong();
        if (line_end + 1 + size > log.size())
            break;
        states << log.mid(line_end + 1, size);
        at = line_end + 1 + size;
    }
    return states;
}

// What one killed student left: the journal of the last change logged or of the one before
// (an empty state: no journal), whole, reading back as it was written.
QStringList check_folder(const QString &folder)
{
    const QString path = folder + QLatin1Char('/') + journal_name;
    const QByteArray journal = QFile::exists(path) ? contents(path) : QByteArray();
    const QList<QByteArray> states = logged_states(contents(folder + QLatin1Char('/') + states_name));
    const QByteArray last = states.isEmpty() ? QByteArray() : states.last();
    const QByteArray before = states.size() < 2 ? QByteArray() : states[states.size() - 2];
    QStringList faults;
    if (journal != last && journal != before)
        faults << QStringLiteral("journal (%1 bytes) neither the last state logged nor the one before, of %2").arg(journal.size()).arg(states.size());
    if (!journal.isEmpty()) {
        const std::optional<quiz_journal> read = parse_quiz_journal(journal);
        if (!read)
            faults << QStringLiteral("journal does not read back: ") + QString::fromUtf8(journal.right(40));
        else if (journal_text(*read) != journal)
            faults << QStringLiteral("journal read back writes out otherwise");
    }
    return faults;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--student"))
        return take_quizzes(arguments[2]);
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 200;

    int passed = 0, failed = 0, with_journal = 0;
    for (int run = 1; run <= runs; ++run) {
        QTemporaryDir folder;
        QProcess student;
        student.start(application.applicationFilePath(), {QStringLiteral("--student"), folder.path()});
        if (!student.waitForReadyRead(10000)) {
            std::printf("run %d: the student did not start\n", run);
            ++failed;
            continue;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(40000));
        student.kill();
        student.waitForFinished(10000);
        const QStringList faults = check_folder(folder.path());
        with_journal += QFile::exists(folder.filePath(journal_name)) ? 1 : 0;
        for (const QString &fault : faults)
            std::printf("run %d: %s\n", run, qPrintable(fault));
        ++(faults.isEmpty() ? passed : failed);
    }
    std::printf("%d runs left a journal\n", with_journal);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
