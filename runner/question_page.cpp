/*
 * Builds the HTML of a question page as plain strings. build_question_page joins these parts in
 * order: the style block, the tab row, the numbered question text, the answer inputs chosen by
 * app_state.input_kind, the instruction line, the notices, an explanation marker tag, a focus
 * script, and the exhibit, diagram and tutor extras. The code reads shared state (app_state, quiz,
 * options, test_descriptor) instead of taking arguments, so that state must be set before a page
 * is built. fix_image_path and with_media_paths put the media folder before picture names.
 * build_page_head and read_page_prefix supply text that the caller places before the page.
 */
#include "runner/question_page.h"
#include "banks/globals.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/maker.h"
#include "platform/text.h"

namespace {

// A double quote, used to quote attribute values throughout the markup.
const QString Q = QStringLiteral("\"");

// Answer indices are 1-based. An input is checked only when chosen[k] is exactly 1.
QString checked_word(const question_record &record, int k)
{
    return record.chosen[k] == 1 ? QStringLiteral("checked") : QString();
}

QString answer_letter(int k)
{
    // The first character of the answer label, lowercased. It becomes the input's accesskey.
    return app_state.answer_labels[k].left(1).toLower();
}

QString answer_block(const question_record &record)
{
    const QString &kind = app_state.input_kind;
    QString block;
    // Radio_Button and WinSim share one radio group, "radio1", with values V1..Vn, so the page
    // holds a single choice. The leading script states the answer count and the question type for
    // the page's own scripts.
    if (kind == QLatin1String("Radio_Button") || kind == QLatin1String("WinSim")) {
        block = QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + crlf + QStringLiteral("varcount=") + plain(quiz.answer_count) + crlf
            + QStringLiteral(" questiontype=") + Q + QStringLiteral("radio") + Q + QStringLiteral(" </SCRIPT>") + crlf;
        // Every answer up to quiz.answer_count is written. Check boxes, by contrast, stop at six.
        for (int k = 1; k <= quiz.answer_count; ++k)
            block += crlf + QStringLiteral("<input ") + checked_word(record, k) + QStringLiteral(" type=radio accesskey=") + Q
                + answer_letter(k) + Q + QStringLiteral(" ") + QStringLiteral(" name=") + Q + QStringLiteral("radio1") + Q
                + QStringLiteral(" value=V") + plain(k) + QStringLiteral(">") + app_state.answer_labels[k] + record.answer[k]
                + QStringLiteral("</option><br>");
    } else if (kind == QLatin1String("Check_Box")) {
        block = QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + crlf + QStringLiteral("varcount=") + plain(quiz.answer_count) + crlf
            + QStringLiteral(" questiontype=") + Q + QStringLiteral("multiple") + Q + QStringLiteral(" </SCRIPT>") + crlf;
        // At most six check boxes are written. Each is a separate field, ans1..ans6, whose value
        // is its index.
        for (int k = 1; k <= std::min(quiz.answer_count, 6); ++k)
            block += QStringLiteral("<input type=checkbox accesskey=") + Q + answer_letter(k) + Q + QStringLiteral(" ")
                + checked_word(record, k) + QStringLiteral(" name=ans") + plain(k) + QStringLiteral(" value=") + plain(k)
                + QStringLiteral(">") + app_state.answer_labels[k] + record.answer[k] + QStringLiteral("</option><br>") + crlf;
    } else if (kind == QLatin1String("Fill_In")) {
        // Double and single quotes are removed because the typed text is placed inside a
        // double-quoted value attribute.
        QString typed = record.typed_answer;
        typed.remove(Q).remove(QLatin1Char('\''));
        block = QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + crlf + QStringLiteral("varcount=1 ") + crlf + QStringLiteral(" questiontype=")
            + Q + QStringLiteral("fill") + Q + QStringLiteral(" </SCRIPT>") + crlf + QStringLiteral("<p>&nbsp;</p>")
            + QStringLiteral("<p align=center><input type=text name=txt_fill size=40 value=") + Q + typed + Q
            + QStringLiteral("></p onblur=alert(") + Q + QStringLiteral("hi") + Q + QStringLiteral(")>")
            + QStringLiteral("<p align=center><b>Please Type Answer In Box Above</b></p>") + QStringLiteral("<br>");
    }
    // Any other kind, such as Drag_Drop or the simulator kinds, gets an empty block with no
    // inputs.
    return block;
}

// Builds the line shown under the answers. announce follows the "Show # of Answers" option. For
// Check_Box it gives the number of correct answers, for example "Select the 2 best answers."
// Unknown kinds give an empty line.
QString instruction()
{
    const QString &kind = app_state.input_kind;
    const bool announce = options.show_answer_count == 1;
    const QString simulator = QStringLiteral("Complete the Task Using the Simulator");
    if (kind == QLatin1String("Radio_Button"))
        return announce ? QStringLiteral("Select the 1 Best Answer.") : QStringLiteral("Select the correct answer.");
    if (kind == QLatin1String("Check_Box"))
        return announce ? QStringLiteral("Select the ") + plain(app_state.correct_count) + QStringLiteral(" best answers.")
                        : QStringLiteral("Select the correct answers.");
    if (kind == QLatin1String("Fill_In"))
        return QStringLiteral("Type the answer into the box");
    if (kind == QLatin1String("Drag_Drop"))
        return QStringLiteral("Click the Next button when finished");
    // For WinSim the simulator sentence runs straight into the radio sentence, with no separator
    // between them.
    if (kind == QLatin1String("WinSim"))
        return simulator + (announce ? QStringLiteral("Select the 1 Best Answer.") : QStringLiteral("Select the correct answer."));
    if (kind == QLatin1String("MS_Sim") || kind == QLatin1String("MS_Sim2") || kind == QLatin1String("Sim"))
        return simulator;
    return {};
}

} // namespace

// Only the first "<img src" is changed. The media folder goes right after the first double quote
// found from 8 characters on (the length of "<img src"). For example, with media_dir "m/", `<img
// src="a.gif">` becomes `<img src="m/a.gif">`. Text without the tag, or without a quote after it,
// is returned unchanged.
QString fix_image_path(const QString &text)
{
    const int start = text.indexOf(QStringLiteral("<img src"));
    if (start < 0)
        return text;
    const int quote = text.indexOf(Q, start + 8);
    if (quote < 0)
        return text;
    QString fixed = text;
    fixed.insert(quote + 1, app_state.media_dir);
    return fixed;
}

// Each entry is one script line ended by CR LF. blank_after adds an extra empty line after it. The
// result is kept in app_state.page_head by set_wow_question_html.
QString build_page_head()
{
    struct line {
        const char *text;
        bool blank_after;
    };
    static const line lines[] = {
        {"<script language=JavaScript>", false},
        {"<!--", true},
        {"//Disable right mouse click Script", true},
        {"var message='Function Disabled!';", true},
        {"///////////////////////////////////", true},
        {"function clickIE4(){", false},
        {"if (event.button==2){", false},
        {"//alert(message);", false},
        {"return false;", false},
        {"}", false},
        {"}", true},
        {"function clickNS4(e){", false},
        {"if (document.layers||document.getElementById&&!document.all){", false},
        {"if (e.which==2||e.which==3){", false},
        {"//alert(message);", false},
        {"return false;", false},
        {"}", false},
        {"}", false},
        {"}", true},
        {"function ErrHandler(){", false},
        {"return true;", false},
        {"}", false},
        {"window.onerror = ErrHandler", false},
        {"if (document.layers){", false},
        {"document.captureEvents(Event.MOUSEDOWN);", false},
        {"document.onmousedown=clickNS4;", false},
        {"}", false},
        {"else if (document.all&&!document.getElementById){", false},
        {"document.onmousedown=clickIE4;", false},
        {"}", true},
        {"document.oncontextmenu=new Function('return false')", false},
        {"//document.oncontextmenu=new Function('alert(message);return false')", true},
        {"// -->", false},
        {"</script>", true},
        {"<script language='JavaScript1.2'>", true},
        {"//Disable select-text script (IE4+, NS6+)", true},
        {"function disableselect(e){", false},
        {"return false", false},
        {"}", true},
        {"function reEnable(){", false},
        {"return true", false},
        {"}", true},
        {"//if IE4+", false},
        {"document.onselectstart=new Function ('return false')", true},
        {"//if NS6", false},
        {"if (window.sidebar){", false},
        {"document.onmousedown = disableselect", false},
        {"document.onclick = reEnable", false},
        {"}", false},
        {"</script>", true},
    };
    QString head;
    for (const line &l : lines)
        head += QString::fromLatin1(l.text) + crlf + (l.blank_after ? crlf : QString());
    return head;
}

// Builds the player object with AutoStart set to 0 and the address as its Filename parameter. The
// address is inserted between quotes as given.
QString build_media_player(const QString &address)
{
    return QStringLiteral("<center>") + crlf + QStringLiteral("<object classid=") + Q
        + QStringLiteral("clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95") + Q + QStringLiteral(" id=") + Q + QStringLiteral("MediaPlayer1")
        + Q + QStringLiteral(">") + crlf + QStringLiteral("  <param name=") + Q + QStringLiteral("AutoStart") + Q + QStringLiteral(" value=")
        + Q + QStringLiteral("0") + Q + QStringLiteral(">") + crlf + QStringLiteral("  <param name=") + Q + QStringLiteral("Filename") + Q
        + QStringLiteral(" value=") + Q + address + Q + QStringLiteral(">") + crlf + QStringLiteral("</object>") + crlf
        + QStringLiteral("</center>") + crlf;
}

QString build_tab_strip()
{
    // The fixed name "Question.gif" loses its 4-character extension and becomes
    // "Question_active.gif". Clicking the image calls tabclick(1).
    QString picture = QStringLiteral("Question.gif");
    picture = picture.left(picture.size() - 4) + QStringLiteral("_active.gif");
    return QStringLiteral("<tr><td align=top height=2>") + QStringLiteral("<img  align=top onclick=") + Q + QStringLiteral("tabclick(1)") + Q
        + QStringLiteral(" src=") + Q + app_state.media_dir + picture + Q + QStringLiteral(">") + QStringLiteral("</td></tr>");
}

// The address is the tutor base address, then the catalogue id, a slash and the tutor id. The
// suffix test looks for each suffix anywhere in the upper-cased id, so suffixes must be passed
// upper-case. For example, "intro.mp3" keeps its name while "intro" becomes "intro.wmv".
QString tutor_address(const QString &tutor_id, const QStringList &media_suffixes)
{
    QString address = tutor_base_address() + test_descriptor.catalogue_id + QStringLiteral("/") + tutor_id;
    const QString upper = tutor_id.toUpper();
    const bool has_suffix = std::any_of(media_suffixes.begin(), media_suffixes.end(), [&](const QString &s) { return upper.contains(s); });
    if (!has_suffix)
        address += QStringLiteral(".wmv");
    return address;
}

QString online_tutor_block(const QString &tutor_id, const QStringList &media_suffixes)
{
    const QString address = tutor_address(tutor_id, media_suffixes);
    // embed_player is flipped by the Embed Media Player menu item. Any non-zero value embeds the
    // player instead of only linking to the tutor.
    if (app_state.embed_player != 0)
        return QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + crlf + build_media_player(address) + crlf
            + QStringLiteral("<br><p align=") + Q + QStringLiteral("center") + Q + QStringLiteral(">") + crlf + QStringLiteral("<a target=")
            + Q + QStringLiteral("_blank") + Q + QStringLiteral(" href=") + Q + media_player_download_page() + Q + QStringLiteral(">")
            + crlf + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + crlf;
    return QStringLiteral("<hr>") + crlf + QStringLiteral("<a target=") + Q + QStringLiteral("_blank") + Q + QStringLiteral(" href=") + Q
        + address + Q + QStringLiteral("> ") + crlf + QStringLiteral("Click Here to View the Online Tutor</a>") + crlf;
}

QString page_style_block()
{
    // A size below 1 means none has been chosen yet and falls back to 12. For example, 0 gives
    // "font-size:12pt".
    const int font_size = page_font_size(app_state.font_size);
    // The unit follows the number directly: "18 pt" is no CSS length, and the browser would
    // drop the rule.
    return crlf + QStringLiteral("<style>") + crlf + QStringLiteral("BODY{font-size:") + str(font_size) + QStringLiteral("pt}") + crlf
        + QStringLiteral("TABLE{font-size:") + str(font_size) + QStringLiteral("pt}") + crlf + QStringLiteral("BODY{font-family:")
        + app_state.font_name + QStringLiteral("}") + crlf + QStringLiteral("</style>") + crlf;
}

// The anchor's id is "Exhibit<slot>". set_wow_question_html registers click relays for
// Exhibit1..Exhibit3, and these route a click to HTML_Click with the slot number as text.
QString exhibit_link(int slot)
{
    return QStringLiteral("<hr><a href=") + Q + QStringLiteral("javascript:; void(' ');") + Q + QStringLiteral("id=") + Q
        + QStringLiteral("Exhibit") + plain(slot) + Q + QStringLiteral("onclick=myfunction()>") + QStringLiteral("Exhibit # ") + str(slot)
        + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
}

// Defines the function that the exhibit links name in onclick. It returns 0 and does nothing else,
// so the click is handled only through the relay.
QString exhibit_link_script()
{
    return QStringLiteral("<script language=javascript>") + crlf + QStringLiteral("Function myfunction()") + crlf + QStringLiteral("{") + crlf
        + QStringLiteral("return 0;") + crlf + QStringLiteral("};") + crlf + QStringLiteral("</script>") + crlf;
}

// Splits the file on LF, drops a trailing CR from each line, and puts CR LF before every line. For
// example, "a\r\nb\r\n" becomes CR LF "a" CR LF "b". Read errors are not caught here; the caller's
// step decides what happens.
QString read_page_prefix()
{
    // An installation file of a few lines: a larger one is read no further than this.
    constexpr qint64 prefix_limit = 1024 * 1024;
    QStringList lines = QString::fromUtf8(read_file_start(app_state.app_dir + QStringLiteral("q_bottom.ini"), prefix_limit))
                            .split(QLatin1Char('\n'));
    // Without this, a file that ends with a line break would add an empty line at the end of the
    // prefix.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end that closes the last line
    QString prefix;
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        prefix += crlf + line;
    }
    return prefix;
}

int page_font_size(int chosen)
{
    return chosen < 1 ? 12 : chosen;
}

// Takes the record by value and returns the changed copy. The text, the explanation and answers
// 1-6 each have only their first picture changed.
question_record with_media_paths(question_record record)
{
    record.text = fix_image_path(record.text);
    record.explanation = fix_image_path(record.explanation);
    for (int k = 1; k <= 6; ++k)
        record.answer[k] = fix_image_path(record.answer[k]);
    return record;
}

// Diagrams 1-3 are listed at the page foot, each with its own heading. Exhibits appear only as a
// link, and the tutor as a player or a link.
QString build_question_page(const question_record &record)
{
    QString diagrams;
    for (int i = 1; i <= 3; ++i) {
        const QString &name = record.diagram[i];
        // Blank names, exercise markers and the literal names "2950" and "1900" get no diagram
        // section.
        if (trim(name).isEmpty() || is_exercise_marker(name) || name == QLatin1String("2950") || name == QLatin1String("1900"))
            continue;
        diagrams += QStringLiteral("<hr>Diagram ") + str(i) + QStringLiteral("<br>") + QStringLiteral("<img src=") + Q + app_state.media_dir
            + name + Q + QStringLiteral("><p>");
    }
    // Only exhibit slot 1 decides both the scroll notice and the exhibit link on the page.
    const bool has_exhibit = !trim(record.exhibit[1]).isEmpty();
    const bool has_tutor = !trim(record.tutor_id).isEmpty();

    QString notices;
    if (has_exhibit || !diagrams.isEmpty())
        notices += QStringLiteral("<br><center><b>Please Scroll Down to See Exhibits and/or Diagrams");
    if (has_tutor)
        notices += QStringLiteral("<br><center><b>Please Scroll Down to See Online Tutor");

    QString extras;
    if (has_exhibit)
        extras += exhibit_link(1); // slots 2 and 3 have only their buttons on this page
    extras += diagrams;
    if (has_tutor)
        extras += online_tutor_block(record.tutor_id, {QStringLiteral(".MP3"), QStringLiteral(".WAV"), QStringLiteral(".WMV")});

    // The question is numbered "n.) " from quiz.current_position. The literal <zzexplanation> tag
    // is left in the instruction cell. The trailing script focuses the NEXT button when the form's
    // first element is a button, otherwise that first element, and ignores script errors. Extras
    // come after the table, and set_wow_question_html adds the head before the page and
    // "</body></html>" after it.
    return page_style_block() + QStringLiteral("<table border=0 cellpadding=0 cellspacing=0 width=100% height=100% >") + build_tab_strip()
        + QStringLiteral("<tr><td valign=top>") + str(quiz.current_position) + QStringLiteral(".) ") + record.text + QStringLiteral("<p>")
        + answer_block(record) + QStringLiteral("</td></tr>") + QStringLiteral("<tr><td ><p align=center>") + instruction() + notices
        + QStringLiteral("<zzexplanation>") + QStringLiteral("</td></tr>") + QStringLiteral("</td></tr></table>") + crlf
        + QStringLiteral("<script language=vbscript>") + crlf + QStringLiteral("On Error Resume Next") + crlf + QStringLiteral("dim myDoc")
        + crlf + QStringLiteral("myDoc = document.frm.elements(0).type") + crlf + QStringLiteral("if myDoc = ") + Q + QStringLiteral("button")
        + Q + QStringLiteral(" then ") + crlf + QStringLiteral("document.frm.NEXT.focus") + crlf + QStringLiteral("else") + crlf
        + QStringLiteral("document.frm.elements(0).focus") + crlf + QStringLiteral("end if") + crlf + QStringLiteral("</script>")
        + exhibit_link_script() + crlf + extras + QStringLiteral("</BODY>");
}
