// Killed at any moment of a write, the program leaves each of its files with its old or its
// new content, whole. Run: vexo-kill-during-write RUNS. Each run starts this program as a
// writer in a folder holding a results file and a history, kills it (SIGKILL) at a random
// moment of its writes, and checks every file found; the next write of each file then
// removes the copies the killed writer left. Ends with "N passed, N failed".
#include "results/history.h"
#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

const QString results_name = QStringLiteral("48101.BOB.results");
const QString history_name = QStringLiteral("history.48101.BOB.htm");
const QString header = QStringLiteral("<html>header</html>");

// The two contents the writer alternates between: every question right, or every one wrong.
QByteArray results_content(bool all_wrong)
{
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = all_wrong ? QStringLiteral("1") : QStringLiteral("0");
    return results_file_content();
}

QByteArray history_content(int newest)
{
    QByteArray bytes = header.toUtf8() + "\r\n";
    for (int k = newest; k >= 0; --k)
        bytes += "entry " + QByteArray::number(k) + "\r\n";
    return bytes;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void use_bobs_files()
{
    test_descriptor.catalogue_id = test_descriptor.test_id = QStringLiteral("48101");
    quiz.student_name = QStringLiteral("BOB");
}

// The writer: the results file and the history, over and over, until it is killed.
int write_forever(const QString &folder)
{
    QDir::setCurrent(folder);
    use_bobs_files();
    std::puts("writing");
    std::fflush(stdout);
    for (int round = 1;; ++round) {
        results_content(round % 2 == 1);
        write_results_file();
        add_history_entry(history_name, header, QStringLiteral("entry %1").arg(round));
    }
}

// What one killed writer left: each file whole, old or new; failures are named.
QStringList check_folder(const QString &folder, const QByteArray &old_results)
{
    QStringList faults;
    const QByteArray results = contents(folder + QLatin1Char('/') + results_name);
    if (results != old_results && results != results_content(true) && results != results_content(false))
        faults << QStringLiteral("results file neither old nor new: %1 bytes").arg(results.size());
    const QByteArray history = contents(folder + QLatin1Char('/') + history_name);
    bool whole = false;
    for (int newest = 0; newest < 100000 && !whole && history.size() >= history_content(newest).size(); ++newest)
        whole = history == history_content(newest);
    if (!whole)
        faults << QStringLiteral("history not whole: %1 bytes ending \"%2\"").arg(history.size()).arg(QString::fromUtf8(history.right(20)));
    return faults;
}

QStringList copies_left(const QString &folder)
{
    QStringList copies = QDir(folder).entryList(QDir::Files);
    copies.removeAll(results_name);
    copies.removeAll(history_name);
    copies.removeAll(QStringLiteral("temp.hist"));
    return copies;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--write"))
        return write_forever(arguments[2]);
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 300;

    int passed = 0, failed = 0, interrupted = 0;
    for (int run = 1; run <= runs; ++run) {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        use_bobs_files();
        const QByteArray old_results = results_content(false);
        replace_file(results_name, old_results);
        replace_file(history_name, history_content(0));

        QProcess writer;
        writer.start(application.applicationFilePath(), {QStringLiteral("--write"), folder.path()});
        if (!writer.waitForReadyRead(10000)) {
            std::printf("run %d: the writer did not start\n", run);
            ++failed;
            continue;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        writer.kill();
        writer.waitForFinished(10000);

        QStringList faults = check_folder(folder.path(), old_results);
        interrupted += copies_left(folder.path()).isEmpty() ? 0 : 1;
        // The next writes of the same files take away what the killed writer left.
        use_bobs_files();
        results_content(true);
        write_results_file();
        add_history_entry(history_name, header, QStringLiteral("after"));
        if (!copies_left(folder.path()).isEmpty())
            faults << QStringLiteral("copies left after the next write: ") + copies_left(folder.path()).join(QLatin1Char(' '));
        QDir::setCurrent(QDir::tempPath());
        for (const QString &fault : faults)
            std::printf("run %d: %s\n", run, qPrintable(fault));
        ++(faults.isEmpty() ? passed : failed);
    }
    std::printf("%d runs killed in the middle of writing a copy\n", interrupted);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
