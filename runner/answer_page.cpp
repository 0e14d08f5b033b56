/*
 * Builds the HTML answer page for a question record. build_answer_content makes the verdict line
 * and the question body, and build_answer_page wraps that content with the style block, a QID
 * footer, exhibit links, diagram pictures, the online tutor block and the exhibit link script.
 * find_web_address takes the last http address out of the content, and feedback_address builds a
 * mailto or web-mail address whose subject names the test and the question. The content and the
 * page read the global quiz, test_descriptor and app_state as well as the record.
 */
#include "runner/answer_page.h"
#include "runner/question_page.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/maker.h"
#include "platform/text.h"

namespace {

// A double quote, put around the src value of each diagram picture.
const QString Q = QStringLiteral("\"");

} // namespace

answer_content build_answer_content(const question_record &record)
{
    const QString explanation = fix_image_path(record.explanation);
    // A result of 1 maps to verdict_right and 2 to verdict_wrong; any other value, as for an
    // ungraded question, gives 0.
    const int verdict = record.result == 1 ? verdict_right : record.result == 2 ? verdict_wrong : 0;
    // For a question graded by an exercise program, the content is only the explanation and the
    // reference, with no verdict line and no question body; the verdict is still returned.
    if (graded_by_exercise_program(record.diagram[1]))
        return {explanation + QStringLiteral("<br><br>") + record.reference, verdict};
    QString line;
    if (verdict == 0)
        // A question of the quiz that was never graded (ended early or out of time) has
        // no verdict of its own to show.
        line = QStringLiteral("Not answered.") + QStringLiteral("<br>") + QStringLiteral("The correct answer(s): ");
    else if (verdict == verdict_right)
        line = QStringLiteral("Correct.") + QStringLiteral("<br>") + QStringLiteral("The answer(s): ");
    else
        // A typed answer is the student's text, never markup of the page.
        line = QStringLiteral("Incorrect.  Your answer was: ") + quiz.given_answers[quiz.current_question].toHtmlEscaped() + QStringLiteral("<br>")
            + QStringLiteral("The correct answer(s): ");
    // A fill-in question shows its first accepted answer. Any other kind lists each place marked
    // correct as a space and its letter: places 2 and 5 give a space and answer_letter(2), then a
    // space and answer_letter(5).
    if (is_fill_in(record.kind)) {
        line += fix_image_path(record.answer[1]);
    } else {
        for (int k = 1; k <= 6; ++k)
            if (record.correct[k] == 1)
                line += QLatin1Char(' ') + answer_letter(k);
    }

    // The wrong-answer line above reads given_answers of quiz.current_question, not of the record,
    // so the record should be that question's.
    QString body = QStringLiteral("<br><br>") + fix_image_path(record.text);
    // Choices are listed only for kinds other than fill-in. A place whose answer is blank after
    // trimming is skipped, so the listed letters can have gaps.
    if (!is_fill_in(record.kind))
        for (int k = 1; k <= 6; ++k) {
            const QString answer = fix_image_path(record.answer[k]);
            if (!trim(answer).isEmpty())
                body += QStringLiteral("<br>") + answer_letter(k) + QStringLiteral(".)  ") + answer;
        }
    body += QStringLiteral("<br><br><br>") + explanation + QStringLiteral("<br><br>") + record.reference;

    // With put_answer "bottom", the verdict line goes after the body, explanation and reference;
    // any other value puts it first.
    if (test_descriptor.put_answer == QLatin1String("bottom"))
        return {body + QStringLiteral("<br><br><br>") + line, verdict};
    return {line + body, verdict};
}

QString build_answer_page(const QString &content, const question_record &record)
{
    QString page = page_style_block() + content;
    page += QStringLiteral("<br><br>") + QStringLiteral(" QID: ") + plain(record.qid) + QLatin1Char(' ') + test_descriptor.test_name
        + QStringLiteral(" v") + test_descriptor.release;
    for (int i = 1; i <= 3; ++i) {
        const QString &name = record.exhibit[i];
        // Only an exhibit whose name contains ".TXT", in any letter case, gets a link; other
        // exhibits are not linked from the page.
        if (!trim(name).isEmpty() && name.toUpper().contains(QStringLiteral(".TXT")))
            page += crlf + exhibit_link(i);
    }
    // A marker names no picture ("winsim" included, whose question shows its answers).
    for (int i = 1; i <= 3; ++i) {
        const QString &name = record.diagram[i];
        // Each named diagram becomes a picture loaded from media_dir, under a rule and its number.
        if (!trim(name).isEmpty() && !is_exercise_marker(name))
            page += crlf + QStringLiteral("<hr>Diagram ") + str(i) + QStringLiteral("<br>") + crlf + QStringLiteral("<img src=") + Q
                + app_state.media_dir + name + Q + QStringLiteral("><p>");
    }
    // The tutor block is added only when tutor_id is not blank, and it is preceded by a line break
    // only when embed_player is set.
    if (!trim(record.tutor_id).isEmpty())
        page += (app_state.embed_player != 0 ? crlf : QString())
            + online_tutor_block(record.tutor_id, {QStringLiteral(".WMV"), QStringLiteral(".WAV")});
    return page + exhibit_link_script();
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
    // The "outlook" type gets a mailto address with the subject, a copy to qc_email and a fixed
    // body; any other type gets the web-mail form address on maker_site.
    if (mail_type == QLatin1String("outlook"))
        return QStringLiteral("mailto:") + test_descriptor.feedback_email + QStringLiteral("?subject=") + subject + QStringLiteral("&cc=")
            + app_state.qc_email + QStringLiteral("&BODY=Remember that answers are listed in random order.");
    QString address = maker_site() + QStringLiteral("/promo/email/dazoverav.asp") + QStringLiteral("?author=") + test_descriptor.feedback_email
        + QStringLiteral("&email=") + user_email + QStringLiteral("&subj=") + subject;
    // Every '#' in the web-mail address, including one in the subject or the email, becomes '_'.
    // The mailto form keeps its text unchanged.
    return address.replace(QLatin1Char('#'), QLatin1Char('_'));
}
