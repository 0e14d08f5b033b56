#pragma once
// The results of the quiz just finished, as the results screen shows them: the score,
// the list of the quiz's questions, the wrong list kept for a retake, the category
// breakdown and the diagnostic log "testing.log".
#include <QString>
#include <QStringList>

// The whole percentage of count in total: the division first, then x 100, floored, so
// 29 of 50 is 57. A total of 0 raises Overflow (0 of 0) or Division by zero.
int percentage(int count, int total);

// Which questions the list shows: the value a question's result must have, or 0 for all.
enum question_filter { all_questions = 0, right_questions = 1, missed_questions = 2 };

// " 3.) [412]  " followed by the question's text as plain text on one line.
QString question_line(int position, int qid, const QString &text);

struct question_list {
    QStringList lines;
    // Questions answered wrong, whatever the filter; never-graded ones are not missed.
    int missed_count = 0;
};
question_list list_questions(int filter);

// The quiz position a list line starts with: the number in front of its first "."; Overflow
// when that number is beyond any position.
int position_of_line(const QString &line);

// wrong_count and wrong_list: the qids answered wrong, in quiz sequence; the rest of
// the list is cleared.
void rebuild_wrong_list();

// "  5% (1/20)": the category's percentage padded to three characters, then right and
// total; a category with no question reads "  0% (0/0)".
QString category_score_text(int right, int total);

struct category_breakdown {
    QStringList lines; // score text, a blank, the category's name
    QStringList module_scores;
    QStringList module_names;
};
// Categories 1 to 40 that have a name, in number order.
category_breakdown build_category_breakdown();

// "testing.log": the load writes the category totals and every slot's result first,
// and appends the wrong list and the questions answered right once the wrong list is
// rebuilt.
QString testing_log_categories_and_history();
QString testing_log_wrong_and_correct();
void write_testing_log_first_section();
void append_testing_log_second_section();
