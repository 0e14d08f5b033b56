/*
 * Turns a quiz position into the question shown. prepare_position picks the bank slot for the
 * position, shuffles its answer choices the first time it is shown and writes that order back into
 * the slot, copies the slot into current_record, and derives the answer count, correct count and
 * input kind. input_kind_of picks the input kind from the correct-answer count, the radio-button
 * option, the question kind and the first diagram's marker. prepare_exercise_files then uses that
 * kind to clear and write the exercise's files. Every step runs through step() with a log context,
 * so a failing step is logged and the steps after it still run.
 */
#include "quiz/preparation.h"
#include "quiz/selection.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

// Clears the stale result file of the shown question's exercise and writes the input
// files of a simulator lab; the launch button the exercise needs.
launch_button prepare_exercise_files()
{
    // The kind is read from app_state, so prepare_position must set input_kind before calling
    // this.
    const QString &kind = app_state.input_kind;
    const QString &folder = app_state.app_dir;
    if (kind == QLatin1String("Drag_Drop")) {
        step(silent, [] { delete_file(QStringLiteral("out.ini")); });
        return launch_button::drag_and_drop;
    }
    if (kind == QLatin1String("MS_Sim")) {
        step(silent, [&] { delete_file(folder + QStringLiteral("Sims/OUT.ini")); });
        return launch_button::simulator;
    }
    // MS_Sim2 and WinSim share one result file at the top of the app folder, while MS_Sim's result
    // file lies under Sims/.
    if (kind == QLatin1String("MS_Sim2") || kind == QLatin1String("WinSim")) {
        step(silent, [&] { delete_file(folder + QStringLiteral("OUT.ini")); });
        return launch_button::simulator;
    }
    if (kind == QLatin1String("Sim")) {
        // The slot already holds the order shown, because prepare_position writes that order back
        // before this runs, so its answers line up with current_record's.
        const question_record &slot = question_table[quiz.current_question];
        step(silent, [&] { delete_file(folder + QStringLiteral("sim_showme.txt")); });
        step(silent, [] { write_text_file(QStringLiteral("sim.txt"), current_record.text + crlf); });
        step(silent, [] {
            if (!current_record.clue.isEmpty())
                write_text_file(QStringLiteral("sim_showme.txt"), current_record.clue + crlf);
        });
        // Lists the non-blank answers in place order, one per line ending in CRLF. For answers
        // "A", " ", "C" it writes two lines, A and C.
        step(silent, [&] {
            QString answers;
            for (int k = 1; k <= 6; ++k)
                if (!trim(slot.answer[k]).isEmpty())
                    answers += trim(slot.answer[k]) + crlf;
            write_text_file(QStringLiteral("answers.txt"), answers);
        });
        step(silent, [&] { delete_file(folder + QStringLiteral("out.ini")); });
        return launch_button::simulator;
    }
    // Radio_Button, Check_Box and Fill_In questions write no files and need no launch button.
    return launch_button::none;
}

// Counts only the places whose flag is exactly 1.
int correct_count_of(const question_record &record)
{
    int count = 0;
    for (int k = 1; k <= 6; ++k)
        count += record.correct[k] == 1 ? 1 : 0;
    return count;
}

} // namespace

// Blank means blank after trimming, wherever it sits: for answers "A", "  ", "C" and three empty
// places the count is 2.
int answer_count_of(const question_record &slot)
{
    int count = 0;
    for (int k = 1; k <= 6; ++k)
        count += trim(slot.answer[k]).isEmpty() ? 0 : 1;
    return count;
}

QString input_kind_of(const question_record &record)
{
    // A question with no right answer also counts as single-answer here.
    const bool single_answer = correct_count_of(record) <= 1;
    // Check_Box is used when several answers are right or when the radio-button option is off.
    QString kind = options.use_radio_buttons == vb_true && single_answer ? QStringLiteral("Radio_Button") : QStringLiteral("Check_Box");
    // Fill_In replaces the button kind chosen on the line above.
    if (is_fill_in(record.kind))
        kind = QStringLiteral("Fill_In");
    // An exercise marker in the first diagram name replaces every kind set so far. Only one marker
    // can match.
    const QString &marker = record.diagram[1];
    if (marker == QLatin1String("xxxdnd"))
        kind = QStringLiteral("Drag_Drop");
    else if (marker == QLatin1String("xxxmssim"))
        kind = QStringLiteral("MS_Sim");
    else if (marker == QLatin1String("xxxmssim2"))
        kind = QStringLiteral("MS_Sim2");
    else if (marker == QLatin1String("xxsim"))
        kind = QStringLiteral("Sim");
    else if (marker == QLatin1String("winsim"))
        kind = QStringLiteral("WinSim");
    return kind;
}

prepared_question prepare_position(int position, const log_context &where)
{
    prepared_question shown;
    // The random source is reseeded before each position's shuffle.
    step(where, [] { randomize(); });
    step(where, [&] { quiz.current_question = question_at(position); });
    shown.number = quiz.current_question;

    // display order(k): the bank slot shown as choice k.
    std::array<int, 7> order{0, 1, 2, 3, 4, 5, 6};
    // The count comes from the slot as the bank filled it, and only places 1 to answer_count take
    // part in the shuffle.
    step(where, [] { quiz.answer_count = answer_count_of(question_table[quiz.current_question]); });
    step(where, [&] {
        if (options.randomize_answers != 1)
            return;
        for (int k = 1; k <= quiz.answer_count; ++k)
            std::swap(order[k], order[int_part(rnd() * quiz.answer_count) + 1]);
    });
    step(where, [&] {
        const QString &kind = question_table[quiz.current_question].kind;
        // No_reorder (in any case) and fill-in questions go back to bank order after the shuffle's
        // draws have been made.
        if (kind.toLower() == QLatin1String("no_reorder") || is_fill_in(kind))
            order = {0, 1, 2, 3, 4, 5, 6};
    });
    // The copy is taken before the reorder step, which then overwrites its answers in display
    // order.
    step(where, [] { current_record = question_table[quiz.current_question]; });
    // Reordered only the first time it is shown: it keeps that order when it comes back.
    step(where, [&] {
        question_record &slot = question_table[quiz.current_question];
        // A nonzero seen flag means the slot already holds its display order, and the copy above
        // already matches it.
        if (slot.seen != 0)
            return;
        slot.seen = 1;
        for (int k = 1; k <= 6; ++k) {
            // Reading from the slot, not from current_record, keeps places that are already
            // overwritten from being read again.
            current_record.answer[k] = slot.answer[order[k]];
            current_record.correct[k] = slot.correct[order[k]];
        }
        // Writing the order back means later showings, grading and the journal's answer_order_of
        // all see the shuffled order.
        slot.answer = current_record.answer;
        slot.correct = current_record.correct;
    });
    step(where, [] { app_state.correct_count = correct_count_of(current_record); });
    step(where, [] { app_state.input_kind = input_kind_of(current_record); });
    step(where, [&] { shown.launch = prepare_exercise_files(); });
    // A Sim exercise gets its clue through sim_showme.txt, so it gets no CLUE button.
    step(where, [&] { shown.clue = !trim(current_record.clue).isEmpty() && app_state.input_kind != QLatin1String("Sim"); });
    step(where, [&] {
        for (int i = 1; i <= 3; ++i) {
            const QString &name = current_record.exhibit[i];
            // An exhibit is offered only when its name contains .TXT in any case.
            shown.exhibits[i - 1] = !trim(name).isEmpty() && name.toUpper().contains(QStringLiteral(".TXT"));
        }
    });
    step(where, [&] {
        for (int i = 1; i <= 3; ++i) {
            const QString &name = current_record.diagram[i];
            // A diagram name that is an exercise marker is not shown as a diagram.
            shown.diagrams[i - 1] = !trim(name).isEmpty() && !is_exercise_marker(name);
        }
        if (current_record.diagram[2] == QLatin1String("1900") || current_record.diagram[2] == QLatin1String("2950"))
            shown.diagrams[1] = false;
    });
    return shown;
}
