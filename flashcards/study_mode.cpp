/*
 * Lays a study mode over the flash-card presenter's window: a check box, a progress label, a
 * Previous button, a Show Answer button and four rating buttons, all placed on the presenter's
 * canvas. load reads the student's study record, and when its study_mode flag is set, turn_on
 * builds a session and takes over the window. Every click and key ends in show_card, which picks
 * the question, rated or finished view from the card on show and answer_shown_. Each rating and
 * each toggle of the check box writes the record back at once through save. put_due_cards_first
 * reads the same kind of record on its own to reorder a card list.
 */
#include "flashcards/study_mode.h"
#include "banks/question_kinds.h"
#include "banks/records.h"
#include "flashcards/card_text.h"
#include "manual_pages/manual_links.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "quiz/student_files.h"
#include "study/deck.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {
const QString arial = QStringLiteral("Arial");
const QColor white(255, 255, 255);

// Each rating's button caption and what it tells the schedule, from Again (1) to Easy (4).
struct rating_label {
    const char *caption;
    const char *meaning;
};
// Indexed by rating minus one, so the constructor reads entry i - 1 for cmd_rating[i]. The key
// named in each meaning must agree with key_pressed.
constexpr rating_label rating_labels[] = {
    {"Again", "I did not know it: show it again today (key 1)"},
    {"Hard", "I knew it with difficulty (key 2)"},
    {"Good", "I knew it (key 3 or Enter)"},
    {"Easy", "I knew it at once (key 4)"},
};

QDate today()
{
    return now().date();
}

// Every study button shares one top edge and height and differs only in its left edge and width.
// Each starts hidden, because turn_on and the show_ functions decide which ones appear.
QPushButton *study_button(QWidget *parent, const QString &name, int left, int width, const QString &caption, const QString &meaning)
{
    auto *button = make<QPushButton>(parent, name, left, 6240, width, 495);
    button->setText(caption);
    set_font(button, arial, 12, true);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    button->setAccessibleName(caption);
    button->setToolTip(meaning);
    button->setAccessibleDescription(meaning);
    button->hide();
    return button;
}

QString long_date(QDate date)
{
    // The English locale gives English day and month names whatever the system locale: the full
    // weekday, the day without a leading zero, the full month name and the four-digit year.
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd d MMMM yyyy"));
}

// The card's first line and the lines that name the correct answers stand out; the rest
// is plain, whatever the card before it was.
void emphasise(QPlainTextEdit *text, int question_lines, const QStringList &correct_prefixes)
{
    QTextCursor all(text->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const bool first = block.blockNumber() == 0;
        // question_lines is the line count of the question text, so blocks from that index on
        // belong to the answer. With question_lines 3, blocks 0 to 2 are the question, and only
        // block 3 and later can be marked correct.
        const bool in_answer = block.blockNumber() >= question_lines;
        // Prefixes are tested only in the answer part, so a question line that happens to start
        // like a choice stays plain.
        const bool correct = in_answer
            && (block.text().startsWith(QStringLiteral("Correct answer(s): "))
                || std::any_of(correct_prefixes.begin(), correct_prefixes.end(), [&](const QString &p) { return block.text().startsWith(p); }));
        if (!first && !correct)
            continue;
        // A cursor on the block, moved to its end with the anchor kept, selects exactly that line.
        // mergeCharFormat then adds the weight without touching other attributes.
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
    }
}

QString question_text(int question)
{
    // question indexes question_table directly, so it must be a valid question number.
    return question_card_text(question, question_table[question].text);
}

int line_count(const QString &text)
{
    // Lines are counted as newlines plus one, so text without a newline is one line and a trailing
    // newline adds an empty last line. Callers pass this to emphasise as the index of the first
    // answer block.
    return text.count(QLatin1Char('\n')) + 1;
}
} // namespace

// Builds every control once, hidden except the check box, and sends each click and toggle through
// step with silent. The presenter's controls are held by value in presenter_.
study_mode::study_mode(const presenter_controls &presenter) : QObject(presenter.window), presenter_(presenter)
{
    QWidget *canvas = presenter_.canvas;
    chk_study_mode = make<QCheckBox>(canvas, QStringLiteral("chk_study_mode"), 360, 6855, 4335, 375);
    chk_study_mode->setText(QStringLiteral("Study mode: cards I need to review first"));
    chk_study_mode->setAccessibleName(chk_study_mode->text());
    chk_study_mode->setToolTip(QStringLiteral("Rate each card after its answer; the cards you need to review come back first"));
    set_font(chk_study_mode, arial, 10);
    // White words on the window's blue; the box keeps its own colours, its tick included.
    QPalette words = chk_study_mode->palette();
    words.setColor(QPalette::WindowText, white);
    chk_study_mode->setPalette(words);

    lbl_study_counter = make<QLabel>(canvas, QStringLiteral("lbl_study_counter"), 360, 60, 8415, 375);
    lbl_study_counter->setAccessibleName(QStringLiteral("Study progress"));
    set_font(lbl_study_counter, arial, 10);
    set_fore_color(lbl_study_counter, white);
    // Hidden until turn_on, since the counter reads session_ and needs a session to exist.
    lbl_study_counter->hide();

    cmd_previous = study_button(canvas, QStringLiteral("cmd_previous"), 360, 1455, QStringLiteral("Previous"),
                                QStringLiteral("The card before this one"));
    cmd_show_answer = study_button(canvas, QStringLiteral("cmd_show_answer"), 1935, 2655, QStringLiteral("Show Answer"),
                                   QStringLiteral("The answer to this card (Enter or Space)"));
    // Rating i starts at 1935 + (i - 1) * 1290, so rating 1 starts where Show Answer does and the
    // four take its place. show_question and show_rated each show one set and hide the other.
    for (int i = 1; i <= 4; ++i) {
        const rating_label &label = rating_labels[i - 1];
        cmd_rating[i] = study_button(canvas, QStringLiteral("cmd_rating(%1)").arg(i), 1935 + (i - 1) * 1290, 1200,
                                     QString::fromLatin1(label.caption), QString::fromLatin1(label.meaning));
        // Checkable so a rating given earlier can show as pressed when the student steps back to
        // that card.
        cmd_rating[i]->setCheckable(true);
        // i is captured by value because the lambda outlives the loop. The inner lambda captures
        // by reference and runs before the outer one returns.
        connect(cmd_rating[i], &QPushButton::clicked, this, [this, i] { step(silent, [&] { rate(static_cast<rating>(i)); }); });
    }

    connect(chk_study_mode, &QCheckBox::toggled, this, [this](bool checked) { step(silent, [&] { check_box_toggled(checked); }); });
    connect(cmd_show_answer, &QPushButton::clicked, this, [this] { step(silent, [this] { show_answer(); }); });
    connect(cmd_previous, &QPushButton::clicked, this, [this] { step(silent, [this] { previous_card(); }); });
}

void study_mode::load(const QString &typed_student_name)
{
    file_name_ = cards_file_name(typed_student_name);
    const read_outcome read = read_study_file(file_name_);
    // The record is taken as read either way. When the file was untrusted the student is told, and
    // the set-aside name is added only when there is one.
    record_ = read.record;
    if (read.untrusted)
        message_box(QStringLiteral("Your flash-card study file \"%1\" could not be read, so your cards start afresh.%2")
                        .arg(file_name_,
                             read.set_aside_as.isEmpty() ? QString()
                                                         : QStringLiteral("  The file was kept as \"%1\".").arg(read.set_aside_as)),
                    buttons::ok, QStringLiteral("Flash Cards"));
    {
        // Signals are blocked while the box takes the stored value, so check_box_toggled does not
        // run. Otherwise it would save the record again and call turn_on a second time before the
        // call below.
        const QSignalBlocker quiet(chk_study_mode);
        chk_study_mode->setChecked(record_.study_mode);
    }
    if (record_.study_mode)
        turn_on();
}

QPushButton *study_mode::default_button() const
{
    // Only Show Answer and the rating buttons can be the default. Hidden ones are skipped because
    // show_question hides the ratings without clearing their default flag. Returns null on the
    // finished view, where none is default.
    for (QPushButton *button : {cmd_show_answer, cmd_rating[1], cmd_rating[2], cmd_rating[3], cmd_rating[4]})
        if (!button->isHidden() && button->isDefault())
            return button;
    return nullptr;
}

QWidget *study_mode::advance_button() const
{
    if (QPushButton *button = default_button())
        return button;
    // On the finished view there is no default button, so focus goes to the exit button, matching
    // show_finished.
    return presenter_.exit_button;
}

bool study_mode::key_pressed(QKeyEvent *event)
{
    // While the mode is off, every key is left to the presenter.
    if (!on_)
        return false;
    const int key = event->key();
    // Digits are consumed even while the ratings are hidden, so they never reach the presenter in
    // study mode. key - Qt::Key_0 maps Key_1 to Key_4 onto ratings 1 to 4 because the digit key
    // codes are consecutive. The ratings are shown and hidden together, so checking rating 1
    // stands for all four.
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        if (!cmd_rating[1]->isHidden())
            cmd_rating[key - Qt::Key_0]->click();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // On the finished view there is no default button, so Enter and Space are consumed and do
        // nothing.
        if (QPushButton *button = default_button())
            button->click();
        return true;
    }
    return false;
}

void study_mode::check_box_toggled(bool checked)
{
    // Stored at once, so this student's next load starts in the same mode.
    record_.study_mode = checked;
    save();
    if (checked)
        turn_on();
    else
        turn_off();
}

void study_mode::turn_on()
{
    on_ = true;
    // The session is built once and kept when the mode goes off, so turning it back on returns to
    // the same place in the same deck.
    if (!session_)
        session_ = begin_session(build_deck(record_.cards, test_descriptor.question_count, today(), in_study_categories), record_.cards);
    presenter_.next_button->hide();
    presenter_.title->hide();
    for (QWidget *line : presenter_.border)
        line->hide();
    lbl_study_counter->show();
    cmd_previous->show();
    // The card text loses the bold flag here and gets it back in turn_off, because emphasise bolds
    // only the chosen lines.
    set_font(presenter_.card_text, arial, 12);
    use_title_bar(true);
    show_card();
}

void study_mode::turn_off()
{
    on_ = false;
    for (QWidget *control : {static_cast<QWidget *>(lbl_study_counter), static_cast<QWidget *>(cmd_previous),
                             static_cast<QWidget *>(cmd_show_answer)})
        control->hide();
    for (int i = 1; i <= 4; ++i)
        cmd_rating[i]->hide();
    presenter_.next_button->show();
    presenter_.title->show();
    for (QWidget *line : presenter_.border)
        line->show();
    set_font(presenter_.card_text, arial, 12, true);
    use_title_bar(false);
    // Emitted before the focus moves, so the presenter can show its own card again first.
    emit turned_off();
    presenter_.next_button->setFocus();
}

// Study mode is a window of its own on the desktop, to be moved, set aside and closed (at
// the size its controls are laid out for); the presenter otherwise is borderless.
void study_mode::use_title_bar(bool title_bar)
{
    QMainWindow *window = presenter_.window;
    const Qt::WindowFlags titled =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    const Qt::WindowFlags flags = title_bar ? titled : Qt::Tool | Qt::FramelessWindowHint;
    // An unchanged flag set returns early, so repeated calls neither re-create the window nor make
    // it flicker.
    if (window->windowFlags() == flags)
        return;
    // Read before setWindowFlags, which hides a visible window. The window is shown again only if
    // it was visible.
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (title_bar) {
        window->setFixedSize(window->size());
    } else {
        // These lift the limits setFixedSize set; otherwise the borderless presenter would stay
        // locked at the study size.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (shown) {
        window->show();
        window->activateWindow();
    }
}

void study_mode::show_answer()
{
    // On the finished view there is no card, so there is nothing to reveal.
    if (!card_on_show(*session_))
        return;
    answer_shown_ = true;
    show_card();
}

void study_mode::rate(rating given)
{
    const session_card *card = card_on_show(*session_);
    // A card can be rated only once its answer is on show or when it was rated before. So keys 1
    // to 4 on an unanswered new card do nothing.
    if (!card || (!answer_shown_ && !card->given))
        return;
    rate_card(*session_, record_.cards, given, today());
    // Reset so that whatever card is on show next opens at its question, unless it already has a
    // rating.
    answer_shown_ = false;
    // Saved after every rating, so a closed window loses nothing already rated.
    save();
    show_card();
}

void study_mode::previous_card()
{
    go_back(*session_);
    // A card stepped back to opens at its question unless it was rated, in which case show_card
    // picks the rated view from given.
    answer_shown_ = false;
    show_card();
}

void study_mode::show_card()
{
    // No card means the session is over. A card rated before or with its answer revealed shows the
    // rated view; any other card shows its question.
    const session_card *card = card_on_show(*session_);
    if (!card)
        show_finished();
    else if (card->given || answer_shown_)
        show_rated(*card);
    else
        show_question(*card);
    // Previous is disabled at position 0, where there is no earlier card.
    cmd_previous->setEnabled(session_->position > 0);
    show_counter();
}

void study_mode::show_question(const session_card &card)
{
    const QString asked = question_text(card.question);
    presenter_.card_text->setPlainText(asked);
    emphasise(presenter_.card_text, line_count(asked), {});
    presenter_.manual_links->hide();
    for (int i = 1; i <= 4; ++i)
        cmd_rating[i]->hide();
    cmd_show_answer->setEnabled(true);
    cmd_show_answer->show();
    cmd_show_answer->setDefault(true);
    cmd_show_answer->setFocus();
}

void study_mode::show_rated(const session_card &card)
{
    const question_record &question = question_table[card.question];
    // A blank line between the question and its choices.
    const QString asked = question_text(card.question) + crlf;
    presenter_.card_text->setPlainText(asked + answer_card_text(question, choices_shown::all));
    QStringList correct;
    // Answer slots run 1 to 6. A slot's prefix is bolded when its correct flag is non-zero, and
    // every slot is bolded for a fill-in question whatever its flag.
    for (int i = 1; i <= 6; ++i)
        if (question.correct[i] != 0 || is_fill_in(question.kind))
            correct << answer_letter(i) + QStringLiteral(".) ");
    emphasise(presenter_.card_text, line_count(asked), correct);
    presenter_.manual_links->show_reference(question.reference);
    cmd_show_answer->setDefault(false);
    cmd_show_answer->hide();
    // The rating given earlier is what Enter keeps; a card not yet rated is Good by default.
    const int chosen = card.given ? static_cast<int>(*card.given) : static_cast<int>(rating::good);
    for (int i = 1; i <= 4; ++i) {
        // Checked only when the card was rated before. A new answer gets Good as its default
        // without looking pressed.
        cmd_rating[i]->setChecked(card.given && i == chosen);
        cmd_rating[i]->setDefault(i == chosen);
        cmd_rating[i]->show();
    }
    cmd_rating[chosen]->setFocus();
}

void study_mode::show_finished()
{
    const int count = test_descriptor.question_count;
    QString text;
    // Three cases. Cards were in the session and all are done. Or a deck built from no history has
    // no fresh cards, so the chosen categories are empty. Otherwise cards exist but none is due.
    if (!session_->cards.isEmpty())
        text = QStringLiteral("All cards due today are done.");
    else if (build_deck({}, count, today(), in_study_categories).fresh.isEmpty()) // no card at all
        text = QStringLiteral("The categories chosen on the setup screen hold no cards.");
    else
        text = QStringLiteral("No cards are due today.");
    // The next due day is added only when one exists, after a blank line, to whichever of the
    // three messages was chosen.
    if (const QDate next = next_due_day(record_.cards, count, today(), in_study_categories); next.isValid())
        text += crlf + crlf + QStringLiteral("The next cards are due on %1.").arg(long_date(next));
    presenter_.card_text->setPlainText(text);
    presenter_.manual_links->hide();
    for (int i = 1; i <= 4; ++i)
        cmd_rating[i]->hide();
    cmd_show_answer->setDefault(false);
    // Show Answer stays in place but disabled and not default, so default_button returns null and
    // Enter does nothing.
    cmd_show_answer->setEnabled(false);
    cmd_show_answer->show();
    presenter_.exit_button->setFocus();
}

void study_mode::show_counter()
{
    const cards_left left = count_cards_left(*session_);
    // With 5 due and 2 new left and position 0 on show, the label reads "Card 1 · 5 due today · 2
    // new". On the finished view the card part is dropped.
    QString counter = QStringLiteral("%1 due today \u00b7 %2 new").arg(left.due).arg(left.fresh);
    if (card_on_show(*session_))
        counter = QStringLiteral("Card %1 \u00b7 ").arg(session_->position + 1) + counter;
    lbl_study_counter->setText(counter);
}

void study_mode::save()
{
    try {
        // A failed write only warns; the session and record_ carry on in memory.
        write_study_file(file_name_, record_);
    } catch (const app_error &) {
        // Told once: the cards go on, and each later rating tries again.
        if (save_failure_told_)
            return;
        // The flag is never cleared, so the warning shows at most once per study_mode object, even
        // after a later save succeeds.
        save_failure_told_ = true;
        message_box(QStringLiteral("Your flash-card study could not be saved in \"%1\".  Check that the folder can be written to.").arg(file_name_),
                    buttons::ok, QStringLiteral("Flash Cards"));
    }
}

bool put_due_cards_first(one_based<int, 1000> &order, int count)
{
    // The student comes from the stored setting, not from any presenter, and a read problem is
    // passed over in silence here.
    const study_record record = read_study_file(cards_file_name(get_setting(keys::studentname))).record;
    if (!record.study_mode)
        return false;
    QList<int> positions;
    for (int i = 1; i <= count; ++i)
        positions << order[i];
    // Every category is accepted here, unlike the presenter's in_study_categories filter, so due
    // cards from any category move forward.
    const QList<int> due = build_deck(record.cards, count, today(), [](int) { return true; }).due;
    const QList<int> arranged = due_cards_first(due, positions);
    // arranged must hold at least count entries. Only positions 1 to count of order are
    // overwritten.
    for (int i = 1; i <= count; ++i)
        order[i] = arranged[i - 1];
    return true;
}
