/*
 * Runs one scenario file against the program inside a nested event loop. run reads and parses the
 * file, and prepare copies the program into a temporary working folder, points settings and cache
 * at a scratch folder and resets the program's state. A single-shot timer then calls pump, which
 * takes the next line from the line order and hands it to execute. execute checks an expectation
 * or runs a command, and it turns a thrown error, a dialog problem or a stray error into an ERROR
 * that ends the file through finish. clean_up then unloads the windows and removes the folders.
 */
#include "tests/scenario/session.h"
#include "tests/scenario/commands.h"
#include "tests/scenario/controls.h"
#include "tests/scenario/expectations.h"
#include "tests/scenario/scenario_error.h"
#include "tests/scenario/settle.h"
#include "banks/known_banks.h"
#include "app/startup.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/colour_scheme.h"
#include "platform/errors.h"
#include "platform/event_wait.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/random.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace {
// The file being run, so that the static stray_error can reach it from the application's event
// handling; null between runs.
scenario_file *running = nullptr;

// A file that has not finished after this long is stuck.
constexpr int file_time_limit_ms = 300000;

// Returns false for a missing source or for the first folder or file that cannot be made; what was
// copied up to then is left in place.
bool copy_folder(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists())
        return false;
    // An installed program folder links to its data: the copy takes what the links lead to.
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each entry keeps its path relative to the source: from/a/b.txt becomes to/a/b.txt.
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}
} // namespace

scenario_file::scenario_file(const QString &label, const QString &program_dir, tally &totals)
    : label_(label), program_dir_(program_dir), totals_(totals)
{
    pump_timer_.setSingleShot(true);
    // The timer's context object is loop_, so pump runs as an event of the loop the file owns.
    QObject::connect(&pump_timer_, &QTimer::timeout, &loop_, [this] { pump(); });
}

scenario_file::~scenario_file()
{
    // Clears the global only when it still points here, so a newer run is left alone.
    if (running == this)
        running = nullptr;
}

void scenario_file::stray_error(const QString &reason)
{
    // Errors that arrive while no file is running are dropped.
    if (running)
        running->stray_errors_ << reason;
}

void scenario_file::print(const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Each report line is flushed at once, so it stays in order with messages written to stderr.
    std::fflush(stdout);
}

void scenario_file::error(int line, const QString &reason)
{
    // Only the first error of a file is reported and counted; it ends the file, and later errors
    // are ignored.
    if (done_)
        return;
    print(QStringLiteral("ERROR %1:%2: %3").arg(label_).arg(line).arg(reason));
    ++totals_.failed;
    finish();
}

void scenario_file::run()
{
    QFile file(label_);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file counts as one failure and skips prepare and clean_up, since nothing
        // was set up.
        print(QStringLiteral("ERROR %1:1: cannot read the file").arg(label_));
        ++totals_.failed;
        return;
    }
    order_ = std::make_unique<line_order>(parse_script(QString::fromUtf8(file.readAll())));
    // Set before prepare, so that errors raised while the program is set up already reach this
    // file.
    running = this;
    if (prepare()) {
        // Lives in this scope for as long as loop_.exec runs; on timeout it reports the line being
        // run at that moment and ends the file.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &loop_, [this] {
            error(current_line_, QStringLiteral("the file did not finish within %1 s").arg(file_time_limit_ms / 1000));
        });
        watchdog.start(file_time_limit_ms);
        // Only queues the first pump; it runs once loop_.exec starts below.
        schedule(0);
        loop_.exec();
    }
    clean_up();
    running = nullptr;
}

bool scenario_file::prepare()
{
    state_ = std::make_unique<scenario_state>();
    state_->script_folder = QFileInfo(label_).absolutePath();
    // Qt replaces the XXXXXX with a unique part, so runs never share a folder.
    work_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vexo-scenario-XXXXXX")));
    scratch_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vexo-scenario-home-XXXXXX")));
    // When prepare fails, error still reaches finish, and run then goes on to clean_up, which
    // removes whatever folders were made.
    if (!work_->isValid() || !scratch_->isValid()) {
        error(1, QStringLiteral("cannot make a temporary folder"));
        return false;
    }
    state_->work_folder = work_->path();
    if (!copy_folder(program_dir_, work_->path())) {
        error(1, QStringLiteral("cannot copy the program folder %1 (build the targets vexo and stage_program)").arg(program_dir_));
        return false;
    }
    const QString config = QDir(scratch_->path()).filePath(QStringLiteral("config"));
    const QString prints = QDir(scratch_->path()).filePath(QStringLiteral("prints"));
    QDir().mkpath(config);
    QDir().mkpath(prints);
    // The settings store and cache go to the scratch folder, so no run reads settings left by an
    // earlier one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir(scratch_->path()).filePath(QStringLiteral("cache"))));
    // Saved so that clean_up can return to it before the working folder is removed.
    original_folder_ = QDir::currentPath();
    QDir::setCurrent(work_->path());
    set_program_folder(work_->path() + QLatin1Char('/'));

    unload_all_windows();
    reset_program_state();
    clear_fixture_banks();
    state_->dialogs.set_print_folder(prints);
    set_dialog_answerer(&state_->dialogs);
    set_shell_recorder(&state_->shell);
    // A fixed clock, random seed, colour scheme and screen size make every run of a file see the
    // same conditions.
    use_test_clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    set_random_base_seed(1);
    use_colour_scheme(colour_scheme::light);
    set_test_screen_size(QSize(1280, 800));
    // Ending the program throws program_ended instead of exiting; execute and the application's
    // notify catch it.
    set_end_by_exception(true);
    clear_program_ended();
    set_command_line(QString());
    // As in the program's main: the last window gone ends the program (here by exception).
    forms::on_last_window_gone([] { end_program(); });
    return true;
}

void scenario_file::schedule(int delay_ms)
{
    // Restarting the single-shot timer replaces any pending run, so at most one pump is ever
    // queued.
    pump_timer_.start(delay_ms);
}

void scenario_file::pump()
{
    if (done_)
        return;
    // Hold back while the program processes events of its own (a page wait, the tail of
    // the running line), and look again shortly: a modal window's loop is deeper and lets
    // the next line run.
    if (waits_in_progress() > 0 || (busy_level_ >= 0 && event_loop_level() <= busy_level_)) {
        schedule(5);
        return;
    }
    // The program ended in an event between two lines.
    if (program_has_ended() && !forms::loaded_names().isEmpty())
        state_->remove_windows(); // the program ended in an event between two lines
    // No line left means the file is complete.
    const script_line *line = order_->next();
    if (!line) {
        finish();
        return;
    }
    schedule(0); // the following line may have to run inside a modal loop this one opens
    execute(*line);
    schedule(0); // the line has settled: the next one runs at once
}

void scenario_file::execute(const script_line &line)
{
    // Lines can nest when one runs inside another line's modal loop; the outer line's level is
    // restored afterwards.
    const int outer_level = busy_level_;
    busy_level_ = event_loop_level();
    current_line_ = line.number;
    try {
        // Thrown so that a malformed line is reported as an ERROR on its own line, like any line
        // that cannot run.
        if (!line.malformed.isEmpty())
            throw scenario_error{QStringLiteral("malformed line: %1").arg(line.malformed)};
        // words is not empty here: parse_script keeps only lines with words or a malformed reason,
        // and a malformed line has already thrown.
        if (line.words[0] == QLatin1String("expect")) {
            const verdict v = check_expectation(*state_, line.words.mid(1));
            if (v.passed) {
                ++totals_.passed;
            } else if (!done_) {
                ++totals_.failed;
                print(QStringLiteral("FAIL %1:%2: %3 \u2014 %4").arg(label_).arg(line.number).arg(v.expected, v.found));
            }
        } else if (!order_->steer() && run_command(*state_, line.words)) {
            // Events are settled only after run_command returns true, with the wait bounded by
            // command_settle_ms.
            settle(command_settle_ms);
        }
    } catch (const scenario_error &e) {
        error(line.number, e.reason);
    } catch (const program_ended &) {
        // end_process() has marked the end; nothing of the program runs after it.
    } catch (const app_error &e) {
        error(line.number, QStringLiteral("the program raised error %1 (%2) outside its guards").arg(e.number).arg(e.description));
    } catch (const std::exception &e) {
        error(line.number, QString::fromUtf8(e.what()));
    }
    busy_level_ = outer_level;
    // The program may have ended during the line; its windows are removed before the next line
    // runs.
    if (program_has_ended() && !forms::loaded_names().isEmpty())
        state_->remove_windows();
    // Problems the scripted dialogs recorded during the line become that line's ERROR.
    if (!state_->dialogs.problems.isEmpty()) {
        const QString problem = state_->dialogs.problems.join(QStringLiteral("; "));
        state_->dialogs.problems.clear();
        error(line.number, problem);
    }
    // Errors caught in the application's notify during the line are charged to the same line.
    if (!stray_errors_.isEmpty()) {
        const QString problem = stray_errors_.join(QStringLiteral("; "));
        stray_errors_.clear();
        error(line.number, problem);
    }
}

void scenario_file::finish()
{
    // finish can be reached from the watchdog, from errors and from pump, but it acts only once.
    if (done_)
        return;
    done_ = true;
    // Ends the program, closing any modal window so that the loops it holds return.
    state_->remove_windows();
    loop_.quit();
}

void scenario_file::clean_up()
{
    // Set here as well, so that an error after a failed prepare is not counted twice.
    done_ = true;
    // Up to three rounds of removing windows, each given 500 ms for its events to settle.
    for (int round = 0; round < 3 && !forms::loaded_names().isEmpty(); ++round) {
        state_->remove_windows();
        settle(500);
    }
    // Windows closed above may only be queued for deletion; they are flushed here so that
    // loaded_names reports what really remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList left = forms::loaded_names();
    if (!left.isEmpty()) {
        print(QStringLiteral("ERROR %1:%2: windows could not be unloaded at the end: %3").arg(label_).arg(current_line_).arg(left.join(QStringLiteral(", "))));
        ++totals_.failed;
    }
    if (!original_folder_.isEmpty())
        QDir::setCurrent(original_folder_);
    if (work_)
        work_->remove();
    if (scratch_)
        scratch_->remove();
}
