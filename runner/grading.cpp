/*
 * Takes a question's answer from its page form, judges it, and tallies scores over the quiz. A
 * shown_question snapshot from question_on_show or question_as_shown carries the position, slot
 * number, working copy and input kind. capture_answer writes the form's inputs into the slot and
 * marks the position ungraded. grade_question later compares the slot's choices with the
 * snapshot's record, or reads an exercise program's result file, and stores the verdict in the
 * slot, last_results and answer_verdict. calculate_running_score and count_category_totals read
 * the result field of each slot (1 right, 2 wrong) across the quiz positions.
 */
#include "runner/grading.h"
#include "quiz/preparation.h"
#include "quiz/selection.h"
#include "runner/question_page.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/html_form.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace {

int verdict_of(const QString &result)
{
    // Only the exact text "Success" counts as right; any other text, including an empty one, is
    // wrong.
    return result == QLatin1String("Success") ? verdict_right : verdict_wrong;
}

// An exercise program's "result", read from its file, which is then deleted.
int exercise_verdict(const QString &path, bool in_program_folder)
{
    // A file in the program folder is read through read_exercise_value; any other is read as the
    // INI value "result" of section "Answer" at the path. The file is deleted afterwards either
    // way.
    const QString result = in_program_folder ? read_exercise_value(QStringLiteral("Answer"), QStringLiteral("result"))
                                             : read_ini_value(QStringLiteral("Answer"), QStringLiteral("result"), path);
    step(silent, [&] { delete_file(path); });
    return verdict_of(result);
}

// Every check of a simulator lab must match what the simulator wrote.
int lab_verdict(const question_record &record)
{
    // The verdict starts right and turns wrong at any mismatching check. Empty places are skipped,
    // so a record with no checks at all is right.
    int verdict = verdict_right;
    for (int k = 1; k <= 6; ++k) {
        const QString &check = record.answer[k];
        if (check.isEmpty())
            continue;
        QString key, expected;
        const int bracket = check.indexOf(QLatin1Char(']')) + 1;
        const int equals = check.indexOf(QLatin1Char('=')) + 1;
        if (bracket > 0) {
            key = check.mid(1, std::max(bracket - 2, 0));
            expected = check.mid(bracket);
        } else if (equals > 0) {
            const QString trimmed = trim(check);
            key = trim(check.left(equals - 1));
            expected = trimmed.right(std::max(static_cast<int>(trimmed.size()) - equals, 0));
        } else {
            // A check with neither ']' nor '=' is ignored and cannot make the lab wrong.
            continue;
        }
        // Each value is read from the simulator's "general" section and compared with the expected
        // value after trimming both and ignoring letter case.
        const QString found = read_exercise_value(QStringLiteral("general"), key);
        if (trim(found).toLower() != trim(expected).toLower())
            verdict = verdict_wrong;
    }
    return verdict;
}

} // namespace

shown_question question_on_show()
{
    // A snapshot of the globals for the question on show now, as they stand at the call.
    return {quiz.current_position, quiz.current_question, current_record, app_state.input_kind, quiz.answer_count};
}

shown_question question_as_shown(int position)
{
    const int number = question_at(position);
    const question_record &slot = question_table[number];
    // The page showed the slot with the media folder's paths, and the question window's
    // working copy keeps them: the grading compares with the same texts.
    return {position, number, with_media_paths(slot), input_kind_of(slot), answer_count_of(slot)};
}

void capture_answer(const html_form &form, bool for_next, const shown_question &shown)
{
    question_record &slot = question_table[shown.number];
    const QString &kind = shown.input_kind;
    // A radio answer stores one flag for each answer place from the radio1 group, where place k is
    // button k-1. A WinSim question does this only when moving on, and places past answer_count
    // keep their old flags.
    if (kind == QLatin1String("Radio_Button") || (kind == QLatin1String("WinSim") && for_next)) {
        for (int k = 1; k <= shown.answer_count; ++k)
            step(silent, [&] { slot.chosen[k] = form.radio_checked(QStringLiteral("radio1"), k - 1) ? 1 : 0; });
    } else if (kind == QLatin1String("Check_Box")) {
        // Check boxes clear every place first and then read ans1 to ansN for at most six places,
        // so any place past answer_count ends at 0.
        slot.chosen.fill(0);
        for (int k = 1; k <= std::min(shown.answer_count, 6); ++k)
            step(silent, [&] { slot.chosen[k] = form.checkbox_checked(QStringLiteral("ans") + plain(k)) ? 1 : 0; });
    } else if (kind == QLatin1String("Fill_In")) {
        step(silent, [&] { slot.typed_answer = form.text_value(QStringLiteral("txt_fill")); });
    } else {
        return; // an exercise's answer is in its program's result file, read when graded
    }
    // Only the three page kinds reach this point; grade_question clears the flag again.
    quiz.answer_ungraded[shown.position] = 1;
}

int grade_question(const shown_question &shown)
{
    const int number = shown.number;
    question_record &slot = question_table[number];
    const question_record &record = shown.record;
    int verdict = verdict_right;
    // given_answers is rebuilt from nothing. It gets the typed text for a fill-in question and the
    // letters of the chosen places otherwise, and it stays empty for the four simulator markers
    // below.
    quiz.given_answers[number].clear();
    const QString &marker = record.diagram[1];
    const QString &folder = app_state.app_dir;

    // These four markers ignore the page's answer entirely. The three result files differ in
    // folder and name, and only xxxdnd is read through read_exercise_value.
    if (marker == QLatin1String("xxsim")) {
        verdict = lab_verdict(record);
    } else if (marker == QLatin1String("xxxdnd")) {
        verdict = exercise_verdict(folder + QStringLiteral("out.ini"), true);
    } else if (marker == QLatin1String("xxxmssim")) {
        verdict = exercise_verdict(folder + QStringLiteral("Sims/OUT.ini"), false);
    } else if (marker == QLatin1String("xxxmssim2")) {
        verdict = exercise_verdict(folder + QStringLiteral("OUT.ini"), false);
    } else {
        if (is_fill_in(slot.kind)) {
            // Matching compares the whole text after trimming and upper-casing both sides: a typed
            // " dhcp " matches an accepted "DHCP". Blank accepted places never match, so a fill-in
            // question with none is always wrong.
            const QString typed = trim(slot.typed_answer).toUpper();
            quiz.given_answers[number] = slot.typed_answer;
            bool matched = false;
            for (int k = 1; k <= 6; ++k) {
                // An answer written with an en dash accepts a typed hyphen.
                const QString accepted = trim(QString(record.answer[k]).replace(QChar(0x2013), QLatin1Char('-'))).toUpper();
                if (!accepted.isEmpty() && accepted == typed)
                    matched = true;
            }
            if (!matched)
                verdict = verdict_wrong;
        } else {
            for (int k = 1; k <= 6; ++k) {
                // A chosen value other than 1 counts as not chosen. Each place must agree with
                // correct[k] both ways, so a missed correct choice or an extra choice makes the
                // answer wrong.
                const int selected = slot.chosen[k] == 1 ? 1 : 0;
                if (selected == 1)
                    quiz.given_answers[number] += QLatin1Char(' ') + answer_letter(k);
                if (selected != record.correct[k])
                    verdict = verdict_wrong;
            }
        }
        bool any_correct = false;
        for (int k = 1; k <= 6; ++k)
            any_correct = any_correct || record.correct[k] == 1;
        // A winsim question with no place marked correct is judged from OUT.ini instead, which
        // replaces the verdict worked out from the choices.
        if (marker == QLatin1String("winsim") && !any_correct)
            verdict = exercise_verdict(folder + QStringLiteral("OUT.ini"), false);
    }

    quiz.answer_verdict = verdict;
    quiz.answer_ungraded[shown.position] = 0;
    // last_results uses "0" for right and "1" for wrong, keyed by qid. The slot's result uses 1
    // and 2, the codes the scoring below reads.
    quiz.last_results[record.qid] = verdict == verdict_right ? QStringLiteral("0") : QStringLiteral("1");
    slot.result = verdict == verdict_right ? 1 : 2;
    return verdict;
}

running_score calculate_running_score(int gauge_full)
{
    running_score score;
    // Positions run from 1 to quiz_length; a result of 0 (ungraded) counts in neither total.
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        const int result = question_table[question_at(p)].result;
        score.right += result == 1 ? 1 : 0;
        score.wrong += result == 2 ? 1 : 0;
    }
    const int graded = score.right + score.wrong;
    score.score_text = str(score.right) + QLatin1Char('/') + str(graded);
    if (graded == 0)
        return score; // nothing to divide by: the percentage and the gauge stay as they are
    // With 2 right of 3 graded, the percentage is 66.7 after rounding to one place. The red part
    // is the wrong share of gauge_full, truncated: a third of 1500 gives 500. It is shown only at
    // 20 twips or more.
    score.percent_text = str(round_half_even(100.0 * score.right / graded, 1)) + QLatin1Char('%');
    score.gauge_height = static_cast<int>((1.0 - static_cast<double>(score.right) / graded) * gauge_full);
    score.gauge_visible = score.gauge_height >= 20;
    return score;
}

void count_category_totals()
{
    for (int c = 1; c <= category_table.count; ++c) {
        // Both counts start from zero on every call, so repeated calls do not add up.
        category_table.cat_total[c] = 0;
        category_table.cat_right[c] = 0;
    }
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        const question_record &q = question_table[question_at(p)];
        if (q.category >= 1 && q.category <= category_table.count)
            ++category_table.cat_total[q.category];
        // A right answer with category 0 is credited to category 1.
        if (q.result == 1)
            step(silent, [&] { ++category_table.cat_right[q.category == 0 ? 1 : q.category]; });
    }
}
