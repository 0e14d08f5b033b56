/*
 * Builds the asking order in ask_order, whose entries question_at maps to bank questions through
 * quiz_start and quiz_step; a wrong-list retake sets both to 1, so its entries are question
 * numbers. choose_quiz runs first, build_ask_order fills the order, and shuffle_ask_order then
 * permutes its first quiz_length places. last_results, from the results file, marks wrong
 * questions with 1.
 */
#include "quiz/selection.h"
#include "quiz/student_files.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/random.h"
#include "platform/text.h"
#include <utility>

namespace {

// Choices 5 and 6 step through every question rather than every fourth.
bool whole_bank_choice(int choice)
{
    return choice == 5 || choice == 6;
}

void fill_sequence()
{
    for (int p = 1; p <= quiz.bank_question_count; ++p)
        quiz.ask_order[p] = p;
}

void keep_selected_categories()
{
    // Compacts in place: k never passes p, so no entry is overwritten before it is read. Category
    // 0 counts as category 1.
    int k = 0;
    for (int p = 1; p <= quiz.quiz_length; ++p) {
        int category = question_table[quiz.ask_order[p]].category;
        if (category == 0)
            category = 1;
        if (category_table.cat_selected[category] == vb_true)
            quiz.ask_order[++k] = quiz.ask_order[p];
    }
    quiz.quiz_length = k;
}

// The positions of the quiz that the results file marks as wrong; 0 when none.
int keep_saved_wrong()
{
    int k = 0;
    for (int p = 1; p <= quiz.quiz_length; ++p)
        if (val(quiz.last_results[quiz.quiz_start + (p - 1) * quiz.quiz_step]) == 1)
            quiz.ask_order[++k] = p;
    return k;
}

void take_wrong_list()
{
    quiz.quiz_step = 1;
    quiz.quiz_start = 1;
    int k = 0;
    for (int i = 1; i <= test_descriptor.wrong_count; ++i) {
        const int question = test_descriptor.wrong_list[i];
        quiz.ask_order[++k] = question;
        // A Quiz A to D retake drops other quizzes' questions by stepping k back: wrong list 5, 6,
        // 10 for Quiz B keeps 6 and 10, so wrong_count becomes 2.
        if (quiz.quiz_choice >= 1 && quiz.quiz_choice <= 4 && question_table[question].quiz_group != quiz.quiz_choice)
            --k;
    }
    test_descriptor.wrong_count = k;
    quiz.quiz_length = k;
}

} // namespace

QString cleaned_student_name(const QString &typed)
{
    QString name = typed.toUpper();
    if (trim(name).isEmpty())
        name = QStringLiteral("STUDENT");
    for (QChar &c : name) {
        const char16_t code = c.unicode();
        // "o'brien" gives "O BRIEN"; accented letters become blanks too.
        if (code != u' ' && !(code >= u'0' && code <= u'9') && !(code >= u'A' && code <= u'Z'))
            c = u' ';
    }
    return name;
}

void load_last_results()
{
    for (int q = 1; q <= 1000; ++q)
        quiz.last_results[q] = QStringLiteral("0");
    if (!results_file_exists(quiz.student_name))
        return;
    const QStringList values = read_results_file(quiz.student_name);
    for (int q = 1; q <= values.size(); ++q)
        quiz.last_results[q] = values[q - 1];
}

int question_at(int position)
{
    // Quiz C (start 3, step 4) with ask_order(2) = 5 asks question 3 + 4 x 4 = 19.
    return quiz.quiz_start + (quiz.ask_order[position] - 1) * quiz.quiz_step;
}

QString quiz_letter(int choice)
{
    return choice >= 1 && choice <= 4 ? QString(QChar(u'A' + choice - 1)) : QString();
}

void choose_quiz(int choice, double total_shown, double count_shown)
{
    quiz.quiz_choice = choice;
    quiz.quiz_start = choice;
    quiz.quiz_step = 4;
    if (whole_bank_choice(choice)) {
        // Quiz A to D keep the count box's length; the whole bank keeps it too when a smaller
        // count was typed.
        if (total_shown == count_shown)
            quiz.quiz_length = quiz.bank_question_count;
        quiz.quiz_step = 1;
        quiz.quiz_start = 1;
    }
}

build_outcome build_ask_order()
{
    // Runs at most twice: only a saved-wrong quiz with nothing marked comes round again, with the
    // request cleared, so fill_sequence then runs.
    for (;;) {
        if (quiz.only_wrong_requested != wrong_requested)
            fill_sequence();
        if (quiz.retake_wrong == 1) {
            if (test_descriptor.wrong_count == 0)
                return build_outcome::nothing_wrong;
            take_wrong_list();
            return build_outcome::built;
        }
        if (quiz.only_wrong_requested == wrong_requested) {
            const int k = keep_saved_wrong();
            if (k > 0) {
                quiz.quiz_length = k;
                return build_outcome::built;
            }
            quiz.only_wrong_requested = wrong_not_requested; // nothing marked: the ordinary quiz, silently
            continue;
        }
        if (category_table.category_quiz == vb_true)
            keep_selected_categories();
        return build_outcome::built;
    }
}

void mark_quiz_in_last_results()
{
    // Goes by the formula, not ask_order: Quiz B of length 3 marks questions 2, 6 and 10.
    for (int p = 1; p <= quiz.quiz_length; ++p)
        quiz.last_results[quiz.quiz_start + (p - 1) * quiz.quiz_step] = QStringLiteral("1");
}

void mark_questions_in_quiz()
{
    // Quiz A of length 10 (step 4) sets questions 1 to 40.
    for (int q = 1; q <= quiz.quiz_step * quiz.quiz_length; ++q)
        question_table[q].result = 3;
}

double shuffle_range()
{
    const double range = category_table.category_quiz == vb_true ? quiz.quiz_length : quiz.bank_question_count;
    // Quiz A to D draw from a quarter of the range: 335 questions give 83.75, so draws run 1 to
    // 84.
    return whole_bank_choice(quiz.quiz_choice) ? range : range / 4;
}

void shuffle_ask_order()
{
    const double range = shuffle_range();
    const auto beyond_bank = [](int place) { return question_at(place) > quiz.bank_question_count; };
    for (int i = 1; i <= quiz.quiz_length; ++i) {
        int r = int_part(range * rnd() + 1);
        // When the count is not a multiple of four the last draw can name a question
        // past the bank's end (Quiz D of 335: question 336); such a draw is repeated.
        for (int again = 0; again < 1000 && beyond_bank(r); ++again)
            r = int_part(range * rnd() + 1);
        // If all 1000 redraws fall past the bank, place i swaps with itself and stays put.
        if (beyond_bank(r))
            r = i;
        std::swap(quiz.ask_order[i], quiz.ask_order[r]);
    }
}

void mark_selected_categories(const QStringList &names_to_ask)
{
    // Only sets flags: categories selected before stay selected, and a name shared by several
    // categories selects each.
    for (const QString &entry : names_to_ask) {
        const QString wanted = trim(entry).toLower();
        for (int c = 1; c <= category_table.count; ++c)
            if (trim(category_table.name[c]).toLower() == wanted)
                category_table.cat_selected[c] = vb_true;
    }
}

int minutes_in_box(const QString &text)
{
    return cint(val(text));
}
