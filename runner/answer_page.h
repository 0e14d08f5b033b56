#pragma once
// The answer page: the verdict, the question again, the explanation and its extras.
#include <QString>
struct question_record;

struct answer_content {
    QString text;
    int verdict = 0; // the record's verdict for answer_verdict, or 0 when it was never graded
};
// The content for the record (the shown question): correct-answer line and body, or only
// the explanation for questions done in an exercise program.
answer_content build_answer_content(const question_record &record);
// The whole page around the content: style block, footer, exhibit links, diagram
// pictures, online tutor and script.
QString build_answer_page(const QString &content, const question_record &record);
// The last "http://" address of the content, up to a blank, line end or "<"; empty when none.
QString find_web_address(const QString &content);
// The feedback address for the record, by mail client ("outlook") or web mail.
QString feedback_address(const question_record &record, const QString &mail_type, const QString &user_email);
