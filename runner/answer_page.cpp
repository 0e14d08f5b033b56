#include "runner/answer_page.h"
#include "runner/question_page.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/maker.h"
#include "platform/text.h"

namespace {

const QString Q = QStringLiteral("\"");

QString letter(int k)
{
    return QString(QChar(u'A' + k - 1));
}

bool is_fill_in(const question_record &record)
{
    return record.kind.toUpper().startsWith(QLatin1String("FILL"));
}

bool done_in_exercise_program(const QString &marker)
{
    return marker == QLatin1String("xxsim") || marker == QLatin1String("xxxdnd") || marker == QLatin1String("xxxmssim")
        || marker == QLatin1String("xxxmssim2");
}

} // namespace

answer_content build_answer_content(const question_record &record)
{
    const QString explanation = fix_image_path(record.explanation);
    const int verdict = record.result == 1 ? 1 : record.result == 2 ? 99 : 0;
    if (done_in_exercise_program(record.diagram[1]))
        return {explanation + QStringLiteral("<br><br>") + record.reference, verdict};
    QString line;
    if (verdict == 0)
        // A question of the quiz that was never graded (ended early or out of time) has
        // no verdict of its own to show.
        line = QStringLiteral("Not answered.") + QStringLiteral("<br>") + QStringLiteral("The correct answer(s): ");
    else if (verdict == 1)
        line = QStringLiteral("Correct.") + QStringLiteral("<br>") + QStringLiteral("The answer(s): ");
    else
        line = QStringLiteral("Incorrect.  Your answer was: ") + quiz.given_answers[quiz.current_question] + QStringLiteral("<br>")
            + QStringLiteral("The correct answer(s): ");
    if (is_fill_in(record)) {
        line += fix_image_path(record.answer[1]);
    } else {
        for (int k = 1; k <= 6; ++k)
            if (record.correct[k] == 1)
                line += QLatin1Char(' ') + letter(k);
    }

    QString body = QStringLiteral("<br><br>") + fix_image_path(record.text);
    if (!is_fill_in(record))
        for (int k = 1; k <= 6; ++k) {
            const QString answer = fix_image_path(record.answer[k]);
            if (!trim(answer).isEmpty())
                body += QStringLiteral("<br>") + letter(k) + QStringLiteral(".)  ") + answer;
        }
    body += QStringLiteral("<br><br><br>") + explanation + QStringLiteral("<br><br>") + record.reference;

    if (test_descriptor.put_answer == QLatin1String("bottom"))
        return {body + QStringLiteral("<br><br><br>") + line, verdict};
    return {line + body, verdict};
}

QString build_answer_page(const QString &content, const question_record &record)
{
    const int font_size = page_font_size(app_state.font_size);
    QString page = crlf + QStringLiteral("<style>") + crlf + QStringLiteral("BODY{font-size:") + str(font_size)
        + QStringLiteral(" pt}") + crlf + QStringLiteral("TABLE{font-size:") + str(font_size) + QStringLiteral(" pt}") + crlf
        + QStringLiteral("BODY{font-family:") + app_state.font_name + QStringLiteral("}") + crlf + QStringLiteral("</style>") + crlf
        + content;
    page += QStringLiteral("<br><br>") + QStringLiteral(" QID: ") + plain(record.qid) + QLatin1Char(' ') + test_descriptor.test_name
        + QStringLiteral(" v") + test_descriptor.release;
    for (int i = 1; i <= 3; ++i) {
        const QString &name = record.exhibit[i];
        if (!trim(name).isEmpty() && name.toUpper().contains(QStringLiteral(".TXT")))
            page += crlf + QStringLiteral("<hr><a href=") + Q + QStringLiteral("javascript:; void(' ');") + Q + QStringLiteral("id=") + Q
                + QStringLiteral("Exhibit") + plain(i) + Q + QStringLiteral("onclick=myfunction()>") + QStringLiteral("Exhibit # ") + str(i)
                + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
    }
    for (int i = 1; i <= 3; ++i) {
        const QString &name = record.diagram[i];
        if (!trim(name).isEmpty() && !done_in_exercise_program(name))
            page += crlf + QStringLiteral("<hr>Diagram ") + str(i) + QStringLiteral("<br>") + crlf + QStringLiteral("<img src=") + Q
                + app_state.media_dir + name + Q + QStringLiteral("><p>");
    }
    if (!trim(record.tutor_id).isEmpty()) {
        const QString address = tutor_address(record.tutor_id, {QStringLiteral(".WMV"), QStringLiteral(".WAV")});
        if (app_state.embed_player != 0)
            page += crlf + QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + crlf + build_media_player(address)
                + crlf + QStringLiteral("<br><p align=") + Q + QStringLiteral("center") + Q + QStringLiteral(">") + crlf
                + QStringLiteral("<a target=") + Q + QStringLiteral("_blank") + Q + QStringLiteral(" href=") + Q
                + media_player_download_page() + Q + QStringLiteral(">") + crlf
                + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + crlf;
        else
            page += QStringLiteral("<hr>") + crlf + QStringLiteral("<a target=") + Q + QStringLiteral("_blank") + Q + QStringLiteral(" href=") + Q
                + address + Q + QStringLiteral("> ") + crlf + QStringLiteral("Click Here to View the Online Tutor</a>") + crlf;
    }
    page += QStringLiteral("<script language=javascript>") + crlf + QStringLiteral("Function myfunction()") + crlf + QStringLiteral("{") + crlf
        + QStringLiteral("return 0;") + crlf + QStringLiteral("};") + crlf + QStringLiteral("</script>") + crlf;
    return page;
}

QString find_web_address(const QString &content)
{
    const int start = content.toUpper().lastIndexOf(QStringLiteral("HTTP://"));
    if (start < 0)
        return {};
    int end = start;
    while (end < content.size() && content[end] != u'\r' && content[end] != u'\n' && content[end] != u' ' && content[end] != u'<')
        ++end;
    return trim(content.mid(start, end - start));
}

QString feedback_address(const question_record &record, const QString &mail_type, const QString &user_email)
{
    const QString subject = test_descriptor.catalogue_id + QLatin1Char(' ') + test_descriptor.test_title + QLatin1Char(' ')
        + QStringLiteral("QuestionID=") + plain(record.qid) + QLatin1Char(' ') + QStringLiteral(" (v") + test_descriptor.release
        + QStringLiteral(") ");
    if (mail_type == QLatin1String("outlook"))
        return QStringLiteral("mailto:") + test_descriptor.feedback_email + QStringLiteral("?subject=") + subject + QStringLiteral("&cc=")
            + app_state.qc_email + QStringLiteral("&BODY=Remember that answers are listed in random order.");
    QString address = maker_site() + QStringLiteral("/promo/email/dazoverav.asp") + QStringLiteral("?author=") + test_descriptor.feedback_email
        + QStringLiteral("&email=") + user_email + QStringLiteral("&subj=") + subject;
    return address.replace(QLatin1Char('#'), QLatin1Char('_'));
}
