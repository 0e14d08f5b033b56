#pragma once
// What one finished quiz leaves in the student's progress: when it ended, the kind of
// quiz, its score and time, the questions answered and the score in each category. One
// record is one line of JSON in the progress file.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

enum class quiz_kind { quiz_a, quiz_b, quiz_c, quiz_d, all_questions, final_exam, categories, retake, saved_wrong };

// Every kind, in the order the score trend lists them.
inline constexpr std::array<quiz_kind, 9> all_quiz_kinds{quiz_kind::quiz_a,        quiz_kind::quiz_b,     quiz_kind::quiz_c,
                                                         quiz_kind::quiz_d,        quiz_kind::all_questions, quiz_kind::final_exam,
                                                         quiz_kind::categories,    quiz_kind::retake,     quiz_kind::saved_wrong};

// The kind as the file writes it ("quiz_a", "all", "final", "category", "retake", "saved_wrong").
QString kind_key(quiz_kind kind);
std::optional<quiz_kind> kind_from_key(const QString &key);
// The kind as the student reads it: "Quiz A", "All Questions", "Wrong Last Time" ...
QString kind_caption(quiz_kind kind);

struct category_result {
    QString name;
    int right = 0;
    int asked = 0;
    bool operator==(const category_result &) const = default;
};

struct progress_record {
    QDateTime finished;
    quiz_kind kind = quiz_kind::quiz_a;
    int asked = 0;      // the quiz's questions, answered or not, as the results screen counts them
    int right = 0;
    int score = 0;      // the results screen's percentage
    qint64 seconds = 0; // from the start of the quiz to its end
    QList<int> answered;               // question numbers graded right or wrong
    QList<category_result> categories; // right and answered per category the quiz asked, in category order
    bool operator==(const progress_record &) const = default;
};

// The kind of the quiz the globals hold: a retake of the wrong answers, the questions
// wrong last time, a category quiz, or the quiz choice.
quiz_kind finished_quiz_kind();
// The quiz just finished, from the quiz globals and the records; score is the results
// screen's percentage of it. The categories count only the questions answered, so a quiz
// ended early does not mark the categories it never reached as wrong.
progress_record finished_quiz_record(int score, const QDateTime &finished);

// The record as one line of JSON, without a line end.
QByteArray record_line(const progress_record &record);
// A line read back; nothing when it is not a whole record within the limits a quiz can
// reach (a torn, edited or hostile line).
std::optional<progress_record> parse_record_line(const QByteArray &line);
